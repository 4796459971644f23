/*
 * Sets up a player's record, lists its members for the save and raises its totals. Each gain goes
 * to the balance and to its H twin alike, so the twin still tells what was gained after the
 * balance has been spent. The timed boosts sit in an array whose order is that of kTimedBoosts.
 */
#include "core/player/SavedData.h"

#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/save/Record.h"

namespace velmora {
namespace {

/// Coins are kept to three decimals.
constexpr double kCoinParts = 1000;

constexpr int kBackgroundTracks = 3;

} // namespace

// UserControl makes its first record in its own constructor, before Awake has set Instance.
// Player() would dereference null then, so that record gets a start time of 0.
SavedData::SavedData()
    : Version(BuildSettings::Exists() ? BuildSettings::Get().AppVersion : ""),
      FirstStartTimer(UserControl::Instance ? Player().GetTime() : 0) {}

void SavedData::ListMembers(RecordMembers& members) {
    VELMORA_MEMBERS(members, Version, OpenID, IsGameState, IsADType);
    VELMORA_MEMBERS(members, FirstStartTimer, LastStartTimer, LastSavedTimer, StartCount, LoginDay, LoginDayCount);
    VELMORA_MEMBERS(members, GameTimer, MagicArrayTimer, PlayerExp, PlayerLevel, OffLineTime);
    VELMORA_MEMBERS(members, GI, HGI, GIDay, GICount, GC, HGC, SkillStone, HSkillStone, PositiveEnergyLv);
    VELMORA_MEMBERS(members, NoviceStep, MyTreeDatas, AchievementDataVals, AchievementDatas, BGIdx, NoviceEnd);
    VELMORA_MEMBERS(members, TalentPoint, HTalentPoint, TalentCard, TalentDatas);
    VELMORA_MEMBERS(members, CollectLv, CollectLv2, SkillDatas, GemDatas, PaperDay, SignDay);
    VELMORA_MEMBERS(members, FlowerVal, FlowerDay, FlowerAD, FlowerGI, FlowerGC);
    VELMORA_MEMBERS(members, DiceVal, DiceDay, DiceAD, DiceGI);
    VELMORA_MEMBERS(members, EnergyVal, EnergyDay, EnergyAD, EnergyGI);
    // Each key carries its node's name, so a new order of kTimedBoosts would not hand one boost's
    // saved values to another.
    for (const EffectType node : kTimedBoosts) {
        const std::string name = NameOf(node);
        BoostData& boost = GetBoost(node);
        members(name + "Day", boost.Day);
        members(name + "Timer", boost.Timer);
        members(name + "AD", boost.AD);
        members(name + "GI", boost.GI);
    }
    VELMORA_MEMBERS(members, GCMergeDay, GCMergeCount, GCADCount, GCMergeSum);
}

// The node's place in kTimedBoosts is its index in Boosts: UT110 is third and gives Boosts[2]. A
// node outside the list gives an index one past the end, and at() throws.
BoostData& SavedData::GetBoost(EffectType node) {
    return Boosts.at(std::ranges::find(kTimedBoosts, node) - kTimedBoosts.begin());
}

// Indices 0 to 2 become the clip values 1 to 3.
AudioClipType SavedData::GetBackgroundTrack() const {
    return BGIdx >= 0 && BGIdx < kBackgroundTracks ? static_cast<AudioClipType>(BGIdx + 1) : AudioClipType::Empty;
}

// Rounding at every gain keeps small errors from piling up: 1 + 0.1234 is stored as 1.123.
void SavedData::GainGC(double val) {
    for (double* total : {&GC, &HGC})
        *total = RoundToParts(*total + val, kCoinParts);
}

// A negative `val` lowers both totals, but not below 0: 5 and -8 leave 0.
void SavedData::GainGI(int val) {
    for (int* total : {&GI, &HGI})
        *total = std::max(CappedSum(*total, val), 0);
}

void SavedData::GainTalentPoint(int val) {
    for (int* total : {&TalentPoint, &HTalentPoint})
        *total = CappedSum(*total, val);
}

// Both totals are doubles, so adding an int needs no cap against overflow.
void SavedData::GainSkillStone(int val) {
    SkillStone += val;
    HSkillStone += val;
}

// HGC stays, as do all other members.
void SavedData::Clear() {
    GC = 0;
    MagicArrayTimer = 0;
}

} // namespace velmora
