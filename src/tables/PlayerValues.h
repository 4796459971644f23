#pragma once

#include "platform/base/Service.h"
#include "tables/EffectType.h"
#include "tables/ItemData.h"
#include "tables/UnlockType.h"

#include <span>

namespace velmora {

struct SkillLevelInfo;

/// The plain members of the saved record that tables look at. The two lists are good until the record changes.
struct SavedFigures {
    int LoginDayCount = 0;
    int GameTimer = 0;
    int PlayerLevel = 0;
    int HGI = 0;
    int GICount = 0;
    double HGC = 0;
    double HSkillStone = 0;
    int PositiveEnergyLv = 0;
    int CollectLv = 0;
    std::span<const int> DiceVal;
    std::span<const int> EnergyVal;
    int UT015Timer = 0;
};

/// The player's state as the tables see it. It must exist for every lookup that depends on the player, but not while
/// the tables are built. The field asks dozens of times at each harvest, so no read may allocate.
class PlayerValues : public Service<PlayerValues> {
public:
    virtual SavedFigures GetFigures() = 0;

    /// Seconds until that time of the game clock, never below 0.
    virtual int CheckUTStart(int endTime) = 0;

    virtual int GetMyTreeLevel(EffectType node) = 0;

    /// The node's effect; with `show`, the one that the next purchase would give.
    virtual double GetMyTreeValue(EffectType node, bool show = false) = 0;

    /// The bonus of the mini-game's slot `idx`, from 1 to 5.
    virtual double GetMyTreeValueUT306(int idx) = 0;

    /// A missing record is logged and gives null, here and below.
    virtual TalentData* GetTalentDatas(int id) = 0;

    /// The talent's level, never below 0.
    virtual int CheckTalent(int id) = 0;
    virtual double GetTalentValue(int id) = 0;

    /// How many talents are learned.
    virtual int GetTalentDatasCount() = 0;

    virtual GemData* GetGemDatas(int id) = 0;
    virtual double GetGemValue(int id) = 0;

    /// The level of a skill or an attribute, and its row at that level.
    virtual int GetSkillDatas(int id) = 0;
    virtual const SkillLevelInfo* GetSkillLevelInfo(int id) = 0;

    virtual double GetAchievementDataVals(UnlockType type) = 0;

    /// Adds to the counter.
    virtual void SetAchievementDataVals(UnlockType type, double val) = 0;
    virtual AchievementData* GetAchievementDatasByID(UnlockType type, int id) = 0;

protected:
    ~PlayerValues() = default;
};

} // namespace velmora
