#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace velmora {

/// The decimal number that is all of `text`, exactly and in any locale; nothing when it is none or does not fit a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace velmora
