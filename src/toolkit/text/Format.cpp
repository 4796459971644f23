/*
 * Walks the format from the front, putting in a value where a placeholder with a valid index
 * begins and copying one character otherwise.
 */
#include "toolkit/text/Format.h"

#include "platform/base/ParseNumber.h"

namespace velmora {

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> values) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format[0] == '{' ? format.find('}') : format.npos;
        const auto index = close != format.npos ? ParseNumber<std::size_t>(format.substr(1, close - 1)) : std::nullopt;
        if (index && *index < values.size()) {
            text += values.begin()[*index];
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            // The brace is already copied, so a doubled one is skipped whole: "{{0}}" gives "{0}".
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace velmora
