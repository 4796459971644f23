#pragma once

#include "toolkit/OutLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Arithmetic on the player's amounts that stays sound at the ends of their ranges.

namespace velmora {

/// Whether that much can be gained or spent: it is above 0, and a finite number.
inline bool IsPositiveAmount(double amount) {
    return amount > 0 && std::isfinite(amount);
}

/// IsPositiveAmount, but an amount that is refused is logged as `label:amount`.
inline bool AcceptAmount(std::string_view label, double amount) {
    if (!IsPositiveAmount(amount))
        OutLog::LogErrorFormat("{0}:{1}", label, amount);
    return IsPositiveAmount(amount);
}

/// Cut towards zero, and held within 32 bits. What is not finite counts as nothing.
inline int ToCount(double amount) {
    using Limits = std::numeric_limits<int>;
    return std::isfinite(amount) ? static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max())) : 0;
}

/// A sum that stops at the ends of the 32-bit range.
inline int CappedSum(int count, int more) {
    return ToCount(static_cast<double>(count) + more);
}

/// To a multiple of 1 / `parts`; a tie goes to the even one.
inline double RoundToParts(double amount, double parts) {
    constexpr double kNoFractionFrom = 1e16;
    return std::abs(amount) < kNoFractionFrom ? std::nearbyint(amount * parts) / parts : amount;
}

} // namespace velmora
