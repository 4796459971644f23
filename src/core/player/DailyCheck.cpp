/*
 * Brings a save up to date with the tables and with the current day. CheckData first completes the
 * entries, then counts the start, and then renews whatever belongs to an earlier day. That order
 * matters: the draws in the renewal steps check talents and pick among the dice and drink entries,
 * which must have their full number by then. The draws also go through Player(), so the player
 * must be reachable when this runs.
 */
#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/Ids.h"
#include "tables/MyTreeConfig.h"
#include "tables/NoviceConfig.h"
#include "tables/SkillConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TalentConfig.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

template <class Key, class Data, class Info>
void AddMissing(OrderedMap<Key, Data>& saved, const OrderedMap<Key, Info>& table) {
    for (const auto& [key, row] : table)
        saved.Add(key, {});
}

// Values are kept per achievement type, while the data is kept per type and tier, each tier
// starting with the reward type from its table row.
void CompleteAchievements(SavedData& record) {
    for (const auto& [type, family] : Tables().m_AchievementConfig->GetAch()) {
        record.AchievementDataVals.Add(type, 0);
        for (const auto& [id, tier] : family)
            record.AchievementDatas[type].Add(id, {tier.rewardType});
    }
}

// The removal follows AddMissing, so these kinds are dropped even if the table has rows for them.
void CompleteTree(SavedData& record) {
    AddMissing(record.MyTreeDatas, Tables().m_MyTreeConfig->GetInfos());

    // These are kinds of value, not nodes, but saves with entries for them exist.
    for (const EffectType kind : {EffectType::A001, EffectType::A002, EffectType::A003, EffectType::A004})
        record.MyTreeDatas.Remove(kind);
}

void CompleteTalents(SavedData& record) {
    // Indexing creates the entry of a talent that the save lacks, so CalcPoints runs for every row
    // of the table.
    for (const auto& [id, talent] : Tables().m_TalentConfig->GetInfos())
        talent.CalcPoints(record.TalentDatas[id].l);
}

// Skills and their attributes share one map, so their ids must not collide. An attribute without
// level rows gets no entry.
void CompleteSkills(SavedData& record) {
    for (const auto& [id, skill] : Tables().m_SkillConfig->GetInfos()) {
        record.SkillDatas.Add(id, {});
        for (const int attribute : skill.ids)
            if (Tables().m_SkillLevelConfig->GetSkillLevelInfos(attribute))
                record.SkillDatas.Add(attribute, {});
    }
}

void CompleteEntries(SavedData& record) {
    AddMissing(record.NoviceStep, Tables().m_NoviceConfig->GetInfos());
    CompleteAchievements(record);
    CompleteTree(record);
    CompleteTalents(record);
    CompleteSkills(record);
    AddMissing(record.GemDatas, Tables().m_GemConfig->GetInfos());

    // A surplus entry could be drawn in place of a real face or drink.
    record.DiceVal.resize(SavedData::kDiceFaces);
    // Entries added by resize are 0, which WinOne takes as still to be won.
    record.EnergyVal.resize(SavedData::kEnergyDrinks);
}

/// Makes `day` today; true when it was not.
bool Renew(int& day, int today) {
    // With `day` 19 and `today` 20 it stores 20 and returns true; a second call returns false. Any
    // difference counts, so a clock set back also starts a new day.
    return std::exchange(day, today) != today;
}

// StartCount grows with each call, LoginDayCount only with the first call of a day.
void CountStart(SavedData& record, int now, int today) {
    record.LastStartTimer = now;
    record.StartCount = CappedSum(record.StartCount, 1);
    if (Renew(record.LoginDay, today))
        record.LoginDayCount = CappedSum(record.LoginDayCount, 1);
}

// Only a draw stamps its day, so each of these comes round again until its talent is learned.
void RenewCandle(SavedData& record, int today) {
    if (record.FlowerDay == today)
        return;
    record.FlowerVal = 0;
    record.FlowerAD = record.FlowerGI = record.FlowerGC = 0;
    record.SetFlowerVal(ADType::GC, talents::kCandle);
}

void RenewDice(SavedData& record, int today) {
    if (record.DiceDay == today)
        return;
    record.DiceAD = record.DiceGI = 0;
    // Reopens all faces before the draw; otherwise yesterday's wins would leave fewer to choose
    // from.
    std::ranges::fill(record.DiceVal, 0);
    record.SetDiceVal(talents::kDice);
}

void RenewDrinks(SavedData& record, int today) {
    if (record.EnergyDay == today)
        return;
    record.EnergyAD = record.EnergyGI = 0;
    std::ranges::fill(record.EnergyVal, 0);
    record.SetEnergyVal(talents::kEnergyDrink);
}

void RenewBoostsAndMiniGame(SavedData& record, int today) {
    for (BoostData& boost : record.Boosts)
        if (boost.Day != today)
            boost = {.Day = today};
    if (Renew(record.GCMergeDay, today)) {
        record.GCMergeCount = record.GCADCount = 0;
        record.GCMergeSum = 0;
    }
}

} // namespace

void SavedData::CheckData() {
    const int now = Player().GetTime();
    const int today = ToolsManager::GetDay(now);
    CompleteEntries(*this);
    CountStart(*this, now, today);
    RenewCandle(*this, today);
    RenewDice(*this, today);
    if (Renew(GIDay, today))
        GICount = 0;
    RenewDrinks(*this, today);
    RenewBoostsAndMiniGame(*this, today);
}

} // namespace velmora
