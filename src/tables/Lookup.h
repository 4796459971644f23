#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "toolkit/OutLog.h"

#include <stdexcept>
#include <type_traits>

// How every table adds and finds its rows. Rows with ids are kept in an OrderedMap, levels from 0 in a vector.

namespace velmora {

BaseInfo Described(int id, std::string_view name, std::string_view desc);

inline BaseInfo Described(std::string_view desc) {
    return Described(0, "", desc);
}

const Sprite* LoadIcon(const std::string& folder, int id);

/// One line in the error log: the label, then the key.
template <class Key>
void LogMiss(std::string_view label, const Key& key) {
    OutLog::LogError(std::string(label) + ToText(key));
}

template <class Rows>
bool HasIndex(const Rows& rows, int index) {
    return index >= 0 && index < std::ssize(rows);
}

template <class Rows>
int LastLevel(const Rows& levels) {
    return static_cast<int>(std::size(levels)) - 1;
}

template <class Key, class Info>
void AddRow(OrderedMap<Key, Info>& rows, const Key& key, std::type_identity_t<Info> info) {
    if (!rows.Add(key, std::move(info)))
        throw std::logic_error("A table has two rows with one key");
}

template <class Info>
void AddRow(std::vector<Info>& levels, int lv, std::type_identity_t<Info> info) {
    if (lv != std::ssize(levels))
        throw std::logic_error("A table repeats or skips a level");
    levels.push_back(std::move(info));
}

/// A miss is logged under `label` and gives null.
template <class Key, class Info>
const Info* FindRow(const OrderedMap<Key, Info>& rows, const Key& key, std::string_view label) {
    const Info* info = rows.Find(key);
    if (!info)
        LogMiss(label, key);
    return info;
}

/// For the player's saved entries, which can be changed.
template <class Key, class Data>
Data* FindRow(OrderedMap<Key, Data>& entries, const Key& key, std::string_view label) {
    return const_cast<Data*>(FindRow(std::as_const(entries), key, label));
}

template <class Info>
const Info* FindRow(const std::vector<Info>& levels, int lv, std::string_view label) {
    if (HasIndex(levels, lv))
        return &levels[lv];
    LogMiss(label, lv);
    return nullptr;
}

} // namespace velmora
