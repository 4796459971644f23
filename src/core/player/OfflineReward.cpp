/*
 * Works out what the trade earned while the player was away. Compute measures the time since the
 * last save, cuts it to a cap that the growth tree can raise, and turns what is left into coins,
 * talent points and skill stones, each by its own rule. It pays nothing itself: UserControl holds
 * the result and pays it later.
 */
#include "core/player/OfflineReward.h"

#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "tables/CollectConfig.h"
#include "tables/GameConfig.h"
#include "tables/OthersConfig.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

constexpr int kHour = 3600;

/// An absence must be longer than this many seconds.
constexpr int kShortAbsence = 30;
constexpr int kBaseCap = 8 * kHour;

struct StoneRate {
    EffectType node;
    float seconds;
};

/// The best first.
constexpr StoneRate kStoneRates[] = {{EffectType::UT210, 120},
                                     {EffectType::UT208, 190},
                                     {EffectType::UT036, 375},
                                     {EffectType::UT034, 600},
                                     {EffectType::UT021, 900}};

bool Owns(EffectType node) {
    return Player().GetMyTreeValue(node) > 0;
}

int WholeCycles(int seconds, float cycle) {
    return ToCount(static_cast<float>(seconds) / cycle);
}

int SkillStonesFor(int seconds) {
    // The first owned node decides, so the order of the table matters: with UT210 and UT021 both
    // owned, 3600 seconds give 3600 / 120 = 30 stones, not 3600 / 900 = 4.
    for (const StoneRate& rate : kStoneRates)
        if (Owns(rate.node))
            return WholeCycles(seconds, rate.seconds);
    return 0;
}

} // namespace

std::optional<OfflineReward> OfflineReward::Compute() {
    const SavedData& record = Player().GetSData();
    // Subtracted as double, so that two distant times cannot overflow an int. A save time later
    // than now fails the test below.
    const int away = ToCount(static_cast<double>(Player().GetTime()) - record.LastSavedTimer);
    // A new record's LastSavedTimer starts at 0, which without the count of starts would pass for
    // an absence of decades.
    if (record.StartCount < 2 || away <= kShortAbsence)
        return {};
    const double rate = Tables().m_OthersConfig->GetOfflineRewards();
    const CollectInfo2* trade = rate > 0 ? Tables().m_CollectConfig->GetInfos2(record.CollectLv2) : nullptr;
    if (!trade)
        return {};

    OfflineReward reward;
    // UT297 is added in seconds: a value of 3600 lifts the cap from 28800 to 32400.
    reward.cap = kBaseCap + ToCount(Player().GetMyTreeValue(EffectType::UT297));
    reward.seconds = std::min(away, reward.cap);
    reward.coins = rate * WholeCycles(reward.seconds, trade->timer);
    if (reward.seconds > kHour && Owns(EffectType::UT298))
        reward.talentPoints = TalentPointsFor(reward.seconds, ToolsManager::GetRandom(0, 100));
    if (Owns(EffectType::UT299))
        reward.skillStones = SkillStonesFor(reward.seconds);
    return reward;
}

// Time earns up to two points; four rolls in a hundred promise a number of their own, if that is more.
int OfflineReward::TalentPointsFor(int seconds, int roll) {
    constexpr int kLuckyPoints[] = {3, 3, 2, 1};
    const int earned = seconds >= 10 * kHour ? 2 : seconds >= 5 * kHour ? 1 : 0;
    // The roll indexes the table, so it must not be negative. After six hours a roll of 1 gives
    // max(1, 3) = 3; after ten, a roll of 3 gives max(2, 1) = 2.
    return roll < std::ssize(kLuckyPoints) ? std::max(earned, kLuckyPoints[roll]) : earned;
}

} // namespace velmora
