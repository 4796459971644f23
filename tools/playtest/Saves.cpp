/*
 * Edits a save in place to make ready-made players. Early and FullyUpgraded both start with
 * SkipTutorial and finish by setting level and balances; in between, one buys chosen nodes with
 * what they need and the other raises the entries the save already holds to their table maximum.
 */
#include "playtest/Saves.h"

#include "core/player/SavedData.h"
#include "tables/CollectConfig.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TalentConfig.h"

#include <algorithm>

namespace velmora::saves {
namespace {

// Walks up the needed nodes by recursion, so the table must not contain a cycle. A level above 1
// is kept, and a needed id of 0 stands for no node.
void BuyWithPrerequisites(SavedData& save, EffectType node) {
    save.MyTreeDatas[node].l = std::max(save.MyTreeDatas[node].l, 1);
    for (const auto needed : Tables().m_MyTreeConfig->GetInfos(node)->needID)
        if (static_cast<int>(needed) != 0)
            BuyWithPrerequisites(save, static_cast<EffectType>(needed));
}

// Takes the experience from the table so that it agrees with the level.
void SetLevel(SavedData& save, int level) {
    save.PlayerLevel = level;
    save.PlayerExp = Tables().m_PlayerLevelConfig->GetPlayerExp(level);
}

} // namespace

void SkipTutorial(SavedData& save) {
    for (auto& [step, progress] : save.NoviceStep)
        progress.S = InfoState::B;
    save.NoviceEnd = 1;
}

void Early(SavedData& save) {
    using enum EffectType;
    SkipTutorial(save);
    for (const EffectType node : {UT131, UT025, UT028, UT040, UT132, UT296, UT300})
        BuyWithPrerequisites(save, node);
    for (const EffectType boost : kTimedBoosts)
        BuyWithPrerequisites(save, boost);
    for (const int dailyTalent : {8010010, 8010012, 8010014})
        save.TalentDatas[dailyTalent].l = 1;

    SetLevel(save, 4);
    save.GC = save.HGC = 500;
    save.GI = save.HGI = 10;
    save.TalentPoint = save.HTalentPoint = 2;
    save.SkillStone = save.HSkillStone = 12;
}

void FullyUpgraded(SavedData& save) {
    const GameConfig& tables = Tables();
    SkipTutorial(save);
    // Adds no entries: a node, talent, skill or gem that the save lacks stays absent.
    for (auto& [node, data] : save.MyTreeDatas)
        data.l = tables.m_MyTreeLevelConfig->GetMaxLevel(node);
    for (auto& [id, data] : save.TalentDatas)
        data.l = tables.m_TalentConfig->GetInfos(id)->maxlv;
    for (auto& [id, data] : save.SkillDatas)
        data.l = tables.m_SkillLevelConfig->GetMaxLevel(id);
    // The level is read through GetLv, so l is raised step by step until GetLv reaches the
    // maximum.
    for (auto& [id, data] : save.GemDatas)
        while (data.GetLv() < tables.m_GemConfig->GetInfos(id)->maxlv)
            ++data.l;
    save.CollectLv = tables.m_CollectConfig->GetMaxLevel();
    save.CollectLv2 = tables.m_CollectConfig->GetMaxLevel2();
    save.PositiveEnergyLv = 4;

    // Short of the last level, so that harvests still pay experience.
    SetLevel(save, tables.m_PlayerLevelConfig->GetPlayerLevelMax() - 100);
    save.GC = save.HGC = 8.8888e17;
    save.GI = save.HGI = 888'880;
    save.TalentPoint = save.HTalentPoint = 88'880;
    save.SkillStone = save.HSkillStone = 888'880;
}

} // namespace velmora::saves
