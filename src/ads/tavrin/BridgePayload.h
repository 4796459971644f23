#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/java/Java.h"

#include <fmt/core.h>

#include <optional>

namespace velmora::Tavrin::Mediation {

/// The keys and values, in order, that a bridge sends as one JSON object.
class BridgePayload {
public:
    /// An enumeration goes as its number, a float as a double, and what Java has no type for as its text.
    template <class T>
    void Add(const std::string& key, const T& value) {
        if constexpr (std::is_enum_v<T>)
            m_Entries[key] = static_cast<std::int32_t>(value);
        else if constexpr (std::is_constructible_v<JavaValue, T>)
            m_Entries[key] = value;
        else
            m_Entries[key] = fmt::format("{}", value);
    }

    template <class T>
    void AddIfSet(const std::string& key, const std::optional<T>& value) {
        if (value)
            Add(key, *value);
    }

    void AddIfSet(const std::string& key, const std::string& text) {
        if (!text.empty())
            Add(key, text);
    }

    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    OrderedMap<std::string, JavaValue> m_Entries;
};

} // namespace velmora::Tavrin::Mediation
