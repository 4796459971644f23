#pragma once

#include "tables/NoviceType.h"
#include "tables/RewardType.h"

// What the save holds for each row of a table.

namespace velmora {

struct MyTreeData {
    int l = 0; ///< The node's level.

    void ListMembers(auto& members) { members("l", l); }
};

struct TalentData {
    int l = 0; ///< The talent's level; 0 while it is not learned.

    void ListMembers(auto& members) { members("l", l); }
};

struct SkillData {
    int l = 0; ///< The level of a skill or of an attribute.

    void ListMembers(auto& members) { members("l", l); }
};

struct GemData {
    /// One gem makes a level up to level 1000, ten beyond it.
    static constexpr int kQuickLevels = 1000;
    static constexpr int kGemsPerSlowLevel = 10;

    int l = 0; ///< How many were collected.

    int GetLv() const { return l <= kQuickLevels ? l : kQuickLevels + (l - kQuickLevels) / kGemsPerSlowLevel; }

    void ListMembers(auto& members) { members("l", l); }
};

struct NoviceData {
    double v = 0; ///< The progress so far.
    InfoState S = InfoState::N;

    void ListMembers(auto& members) {
        members("v", v);
        members("S", S);
    }
};

struct AchievementData {
    RewardType T = RewardType::E; ///< The reward that is still to be claimed; E for none.

    void ListMembers(auto& members) { members("T", T); }
};

} // namespace velmora
