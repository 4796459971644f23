#pragma once

namespace velmora {

/// Whether a line may end between two characters. Spaces stay with the line before them.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace velmora
