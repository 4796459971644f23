#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

namespace velmora {

/// A hash map that is walked in the order in which its keys were added. Pointers to values stay good until an entry is
/// removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = m_Index.find(key);
        return found != m_Index.end() ? &m_Entries[found->second].second : nullptr;
    }

    bool Contains(const Key& key) const { return m_Index.contains(key); }

    /// False, and nothing changes, when the key is there already.
    bool Add(const Key& key, Value value) {
        if (!m_Index.emplace(key, m_Entries.size()).second)
            return false;
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }

    /// Adds a default value when the key is missing.
    Value& operator[](const Key& key) {
        if (!Contains(key))
            Add(key, Value{});
        return *Find(key);
    }

    bool Remove(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            return false;
        const std::size_t position = found->second;
        m_Index.erase(found);
        m_Entries.erase(m_Entries.begin() + position);
        for (auto& [other, index] : m_Index)
            index -= index > position;
        return true;
    }

    void Clear() { *this = {}; }

    /// The entry that was added as number `position`, counted from 0.
    Entry& At(std::size_t position) { return m_Entries[position]; }
    const Entry& At(std::size_t position) const { return m_Entries[position]; }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::deque<Entry> m_Entries;
    std::unordered_map<Key, std::size_t> m_Index;
};

} // namespace velmora
