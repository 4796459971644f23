#pragma once

#include <optional>

namespace velmora {

/// What the farm's trade earned between the last save and now.
struct OfflineReward {
    int cap = 0;     ///< The most seconds that count.
    int seconds = 0; ///< Those that did.
    double coins = 0;
    int talentPoints = 0;
    int skillStones = 0;

    /// For the current player; the talent points are drawn by chance. Nothing at the very first start, after a short
    /// absence, or while the trade earns nothing.
    static std::optional<OfflineReward> Compute();

    /// For that many seconds away and a roll from 0 to 99.
    static int TalentPointsFor(int seconds, int roll);
};

} // namespace velmora
