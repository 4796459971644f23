/*
 * Makes the player's daily random draws and reads their results back. Each draw asks CheckTalent
 * first and, without the talent, changes neither value nor day, so the daily check will try again.
 * A draw that succeeds also adds one to its achievement counter through CountDraw.
 */
#include "core/player/UserControl.h"
#include "tables/AchievementConfig.h"
#include "tables/FlowerConfig.h"
#include "tables/GameConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

void CountDraw(UnlockType counter) {
    Tables().m_AchievementConfig->SetUnlockTypeValue(counter, 1);
}

/// Wins one of the entries that are still 0. False when there is none.
bool WinOne(std::vector<int>& entries, UnlockType counter) {
    // Collects only the open entries, so {1, 0, 0} leaves a choice between the last two. The
    // pointers hold because `entries` is not resized meanwhile.
    std::vector<int*> open;
    for (int& entry : entries)
        if (entry == 0)
            open.push_back(&entry);
    if (open.empty())
        return false;
    *open[ToolsManager::GetRandom(0, static_cast<int>(open.size()))] = 1;
    CountDraw(counter);
    return true;
}

// The -1 for a bad index stays distinct from 0, still open, and 1, won.
int EntryAt(const std::vector<int>& entries, int idx, std::string_view caller) {
    if (idx >= 0 && idx < std::ssize(entries))
        return entries[idx];
    OutLog::LogErrorFormat("[SavedData] {0} Error, Index: {1} is invalid.", caller, idx);
    return -1;
}

} // namespace

void SavedData::SetFlowerVal(ADType adType, int id) {
    // Only GC draws; any other type gets level 0 and returns below.
    const int lv = adType == ADType::GC ? Player().CheckTalent(id) : 0;
    const FlowerInfo* range = lv > 0 ? Tables().m_FlowerConfig->GetInfos(lv) : nullptr;
    if (!range)
        return;
    FlowerVal = ToolsManager::GetRandom(range->val1, range->val2);
    FlowerDay = Player().GetDay();
    CountDraw(UnlockType::A7);
}

void SavedData::SetDiceVal(int id) {
    if (Player().CheckTalent(id) <= 0)
        return;
    // Stamped before the draw, so the day counts as used even when no face is left.
    DiceDay = Player().GetDay();
    if (!WinOne(DiceVal, UnlockType::A8))
        OutLog::LogErrorFormat("11:{0}", DiceVal.size());
}

void SavedData::SetEnergyVal(int id) {
    if (Player().CheckTalent(id) <= 0)
        return;
    EnergyDay = Player().GetDay();
    WinOne(EnergyVal, UnlockType::A6);
}

// Turns percent into a factor: a FlowerVal of 20 with no boosts gives about 1.2, and 0 gives 1.
double SavedData::GetFlowerVal() const {
    return (FlowerVal + kCandleBoost * FlowerAD + kCandleBoost * FlowerGI) / 100.0f + 1.0;
}

int SavedData::GetDiceVal(int idx) const {
    return EntryAt(DiceVal, idx, "GetDiceVal");
}

int SavedData::GetEnergyVal(int idx) const {
    return EntryAt(EnergyVal, idx, "GetEnergyVal");
}

} // namespace velmora
