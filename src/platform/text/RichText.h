#pragma once

#include "platform/base/Color.h"

#include <functional>
#include <optional>
#include <string_view>

namespace velmora {

/// A stretch of a rich text between its tags.
struct TextRun {
    std::string_view text; ///< Never empty.
    bool bold = false;
    std::optional<Color> color;
};

/// Gives the runs in order. The tags are <b>, <color=#RRGGBB> and <color=#RRGGBBAA>, and they nest. One that is left
/// open holds to the end, one that closes nothing is dropped, and all else in angle brackets is text.
void ParseRichText(std::string_view text, const std::function<void(const TextRun&)>& take);

} // namespace velmora
