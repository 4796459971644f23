/*
 * Produces repeatable random numbers by stepping a 64-bit state and mixing its bits; both ranges
 * are derived from those bits.
 */
#include "platform/system/Random.h"

#include <algorithm>

namespace velmora {

// SplitMix64.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // The subtraction needs 64 bits: from -2147483648 to 2147483647 the span is 4294967295, too
    // large for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomStream::Range(float min, float max) {
    constexpr int kSteps = 1 << 24;
    // Drawing from 0 to 2^24 inclusive makes both ends reachable; the clamp below catches rounding
    // past them.
    const float value = min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    // An answer from m_Loading leaves m_Rules where it was, so no draw is used up.
    if (const std::optional<int> loaded = m_Loading ? m_Loading(min, max) : std::nullopt)
        return *loaded;
    return m_Rules.Range(min, max);
}

} // namespace velmora
