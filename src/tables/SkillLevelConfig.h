#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"

namespace velmora {

/// The description announces the next level; that of the last level states its value.
struct SkillLevelInfo : BaseInfo {
    double lvUpCoin = 0; ///< Skill stones for the next level.
    float val = 0;
    std::string descVal; ///< The value as the skill's description shows it.
};

/// The levels of each skill (locked and unlocked) and of each of its attributes.
class SkillLevelConfig {
public:
    struct Row;

    void Init();

    const SkillLevelInfo* GetSkillLevel(int id, int level) const;
    const std::vector<SkillLevelInfo>* GetSkillLevelInfos(int id) const;
    int GetMaxLevel(int id) const;

private:
    void InitInfo(const Row& row);

    OrderedMap<int, std::vector<SkillLevelInfo>> m_SkillLevel;
};

} // namespace velmora
