#pragma once

#include <string_view>

namespace velmora {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Cuts the first character off a text that is not empty. A byte that begins no valid character is taken alone, as
/// kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);

} // namespace velmora
