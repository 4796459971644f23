#pragma once

#include "platform/base/Enum.h"
#include "toolkit/text/NumberText.h"

#include <concepts>
#include <initializer_list>

namespace velmora {

/// A value as log lines and plain-number texts show it: a double with at most 15 significant digits and a float with 7
/// (5, 0.1, 1E+15), an enumeration by its member's name, a bool as "True" or "False".
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (std::floating_point<T>)
        return GeneralText(value, std::same_as<T, float> ? 7 : 15);
    else if constexpr (NamedEnum<T>)
        return NameOf(value);
    else
        return std::string(value);
}

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> values);

/// Puts the arguments, as ToText writes them, in place of "{0}", "{1}" and so on; "{{" and "}}" stand for one brace. A
/// placeholder that has no argument stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FillPlaceholders(format, {ToText(args)...});
}

} // namespace velmora
