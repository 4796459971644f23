#pragma once

#include "tables/NoviceType.h"
#include "tables/RewardType.h"

// What the save holds for each row of a table.

namespace velmora {

struct MyTreeData {
    int l = 0; ///< The node's level.
};

struct TalentData {
    int l = 0; ///< The talent's level; 0 while it is not learned.
};

struct SkillData {
    int l = 0; ///< The level of a skill or of an attribute.
};

struct GemData {
    int l = 0; ///< How many were collected.

    /// One gem makes a level up to level 1000, ten beyond it.
    int GetLv() const { return l <= 1000 ? l : 1000 + (l - 1000) / 10; }
};

struct NoviceData {
    double v = 0; ///< The progress so far.
    InfoState S = InfoState::N;
};

struct AchievementData {
    RewardType T = RewardType::E; ///< The reward that is still to be claimed; E for none.
};

} // namespace velmora
