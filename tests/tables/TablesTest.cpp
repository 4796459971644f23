/*
 * Supplies the fake player's computed values and builds the registry for each table test. Values
 * come from the real tables at the levels a test has set, so a lookup goes from table to player
 * and back into the tables.
 */
#include "tables/TablesTest.h"

#include "platform/system/Random.h"
#include "tables/GemConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TalentConfig.h"

namespace velmora {

SavedFigures FakePlayer::GetFigures() {
    figures.DiceVal = dice;
    figures.EnergyVal = drinks;
    return figures;
}

double FakePlayer::GetMyTreeValue(EffectType node, bool show) {
    // A forced value wins over the level, which allows figures that no row contains.
    if (forcedValues.contains(node))
        return forcedValues[node];
    const MyTreeLevelConfig& levels = *Tables().m_MyTreeLevelConfig;
    // With show set, the next level is meant, capped at the last: level 1 of 1 stays 1.
    const int lv = std::min(tree[node] + show, levels.GetMaxLevel(node));
    return EffectTypeVal(Tables().m_MyTreeConfig->GetInfos(node)->effectTypeVal, levels.GetMyTreeLevel(node, lv)->val);
}

double FakePlayer::GetTalentValue(int id) {
    return Tables().m_TalentConfig->GetInfos(id)->GetVal(talents[id].l);
}

double FakePlayer::GetGemValue(int id) {
    return Tables().m_GemConfig->GetInfos(id)->GetVal(gems[id].GetLv());
}

const SkillLevelInfo* FakePlayer::GetSkillLevelInfo(int id) {
    return Tables().m_SkillLevelConfig->GetSkillLevel(id, skills[id]);
}

TablesTest::TablesTest() {
    Spawn(Blueprint("GameConfig").With<GameConfig>());
    // Taken here so that errors from building do not mix with those a test expects.
    m_BuildErrors = TakeErrors();
    Random::Get().Load([this](int min, int max) -> std::optional<int> {
        if (m_Rolls.empty())
            return std::nullopt;
        const int roll = m_Rolls.front();
        m_Rolls.pop_front();
        // The upper bound is excluded, so a draw from 0 to 6 accepts 0 through 5.
        EXPECT_TRUE(roll >= min && roll < max) << roll << " cannot be drawn here";
        return roll;
    });
}

} // namespace velmora
