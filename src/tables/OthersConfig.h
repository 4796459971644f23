#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// What the positive-energy medal improves: the carrot's value, experience, the crop cap, the chance of a chest.
VELMORA_ENUM(PositiveEnergyType, GC = 0, EXP, COUNT, CHESTPRO);

/// The constants that belong to no other table, the medal's bonuses and the offline income.
class OthersConfig {
public:
    static constexpr int kFirstMedalLevel = 5; ///< The player level that earns the medal.

    void Init() {}

    /// The medal's bonus: a factor for GC and EXP, else an amount to add. With `show`, as if it were unlocked.
    double GetPositiveEnergyPro(PositiveEnergyType type, bool show = false) const;

    /// The coins of one trade made while the player is away.
    double GetOfflineRewards() const;

    int SavedInterval = 120;    ///< Seconds of play between two autosaves.
    int m_PositiveEnergyLv = 4; ///< The medal's highest level.
    int m_GITimer = 60;         ///< Seconds between two chances of a gold brick.
    int m_GICount = 20;         ///< Gold bricks on the field in one day.
    int m_GemTimer = 50;        ///< Seconds between two chances of a gem, before upgrades.
};

} // namespace velmora
