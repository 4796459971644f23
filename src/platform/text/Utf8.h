#pragma once

#include <string_view>

namespace velmora {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Cuts the first character off a text that is not empty. A byte that begins no valid character is taken alone, as
/// kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);

std::size_t CountCharacters(std::string_view text);

/// The first `count` characters, or all that there are.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

} // namespace velmora
