/*
 * Declares the player and the fixture shared by the table tests. The player implements the
 * interface through which tables ask for saved levels, and keeps them in public maps that a test
 * fills directly. The fixture adds a built registry and a queue of random draws to the engine
 * test.
 */
#pragma once

#include "support/EngineTest.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/PlayerValues.h"

#include <deque>
#include <map>

namespace velmora {

/// A player whose levels a test sets directly. What it has not set is at level 0.
class FakePlayer final : public PlayerValues {
public:
    SavedFigures GetFigures() override;
    int CheckUTStart(int endTime) override { return std::max(endTime, 0); }
    // Looking up a missing key adds it with zero, which is how unset levels read as 0.
    int GetMyTreeLevel(EffectType node) override { return tree[node]; }
    double GetMyTreeValue(EffectType node, bool show) override;
    // Entries up to the node's level are worth a half: at level 3, index 3 gives 0.5 and index 4
    // gives 0.
    double GetMyTreeValueUT306(int idx) override { return idx <= tree[EffectType::UT306] ? 0.5 : 0; }
    // The pointer stays valid while other talents are added, because map entries do not move.
    TalentData* GetTalentDatas(int id) override { return id != missingTalent ? &talents[id] : nullptr; }
    int CheckTalent(int id) override { return talents[id].l; }
    double GetTalentValue(int id) override;
    int GetTalentDatasCount() override { return learnedTalents; }
    GemData* GetGemDatas(int id) override { return &gems[id]; }
    double GetGemValue(int id) override;
    int GetSkillDatas(int id) override { return skills[id]; }
    const SkillLevelInfo* GetSkillLevelInfo(int id) override;
    double GetAchievementDataVals(UnlockType type) override { return counters[type]; }
    // Adds to the counter rather than replacing it, so setting 7 and then 1 leaves 8.
    void SetAchievementDataVals(UnlockType type, double val) override { counters[type] += val; }
    // Tiers are kept by id alone, whatever the type asked for.
    AchievementData* GetAchievementDatasByID(UnlockType, int id) override { return &tiers[id]; }

    SavedFigures figures;
    std::vector<int> dice = std::vector<int>(6);
    std::vector<int> drinks = std::vector<int>(5);
    std::map<EffectType, int> tree;
    // Values that replace the table's own, whatever level the node has.
    std::map<EffectType, double> forcedValues;
    std::map<int, TalentData> talents;
    int learnedTalents = 0;
    // The one talent reported as absent. CheckTalent and GetTalentValue do not consult it.
    int missingTalent = 0;
    std::map<int, GemData> gems;
    std::map<int, int> skills;
    std::map<UnlockType, double> counters;
    std::map<int, AchievementData> tiers;
};

/// A test with the registry built and a new player.
class TablesTest : public EngineTest {
protected:
    TablesTest();

    /// The next whole-number draws give these.
    void Roll(std::deque<int> rolls) { m_Rolls = std::move(rolls); }

    FakePlayer m_Player;
    // Used from the front, one for each draw, until none are left.
    std::deque<int> m_Rolls;
    // Errors logged while the registry was built, kept apart from those of the test itself.
    std::vector<std::string> m_BuildErrors;
};

} // namespace velmora
