/*
 * Checks when the reward for time away is offered, how much it pays and that it is paid once. A
 * test quits the game, starts it again with the clock moved on, and reads the dialog or collects
 * through it. Each return builds on the record the last run left behind, so amounts are compared
 * with what the player had before.
 */
#include "core/ScreenTest.h"
#include "core/frame/TipsControl.h"
#include "tables/CollectConfig.h"
#include "tables/GameConfig.h"

namespace velmora {
namespace {

using enum EffectType;

constexpr int kHour = 3600;

class OfflineRewardTest : public ScreenTest {
protected:
    void ComeBackAfter(int seconds) {
        // Quitting saves the record first. A bare Relaunch skips that and so plays the part of a
        // crash.
        m_Engine->Quit();
        Relaunch(seconds);
    }

    static bool IsOffered() { return Tip("OfflineRewards").IsActive(); }

    /// For a player who has bought nothing, whose carrot is worth one coin.
    static double CoinsFor(int seconds) {
        const CollectConfig& trade = *Tables().m_CollectConfig;
        // Only whole periods of the timer count, and a started one pays nothing.
        return trade.GetInfos(0)->num * std::floor(seconds / trade.GetInfos2(0)->timer);
    }
};

TEST_F(OfflineRewardTest, IsOfferedAfterMoreThanThirtySeconds) {
    EXPECT_FALSE(IsOffered());
    ComeBackAfter(30);
    EXPECT_FALSE(IsOffered());
    ComeBackAfter(31);
    EXPECT_TRUE(IsOffered());
}

TEST_F(OfflineRewardTest, IsCappedAndPaysStonesAtTheBestRateOwned) {
    Player().AddMyTree(UT299, 1);
    ComeBackAfter(72 * kHour);
    EXPECT_EQ(TextOf("OfflineRewards/View/GridText/Text5"), "离线收益统计上限 08小时00分00秒");
    Tap("OfflineRewards/View/Buttons/Button");
    // The 1 is the coin a new player starts with. Of the 72 hours away, 8 are paid.
    EXPECT_EQ(Player().GetGC(), 1 + CoinsFor(8 * kHour));
    EXPECT_EQ(Player().GetSkillStone() + Player().GetTalentPoint(), 0);

    for (const EffectType node : {UT021, UT208, UT298})
        Player().AddMyTree(node, 1);
    Player().AddMyTree(UT297, 4);
    ComeBackAfter(72 * kHour);
    EXPECT_EQ(TextOf("OfflineRewards/View/TextTimer"), "离线时间 10小时00分00秒");
    Tap("OfflineRewards/View/Buttons/Button");
    // The cap has grown to 10 hours, and the division drops the rest: 36000 / 190 gives 189
    // stones.
    EXPECT_EQ(Player().GetSkillStone(), 10 * kHour / 190);
    // The points depend on a roll, but after ten hours even the worst roll gives 2, as the table
    // in the next test shows.
    EXPECT_GE(Player().GetTalentPoint(), 2);
}

TEST(OfflineReward, TalentPointsGoByLuckAndByTime) {
    // Each row lists the points for rolls 0 to 5. They match the larger of a lucky amount and one
    // point per full 18000 seconds, so roll 3 rises from 1 to 2 at 36000.
    const std::pair<int, std::array<int, 6>> cases[] = {{17999, {3, 3, 2, 1, 0, 0}},
                                                        {18000, {3, 3, 2, 1, 1, 1}},
                                                        {35999, {3, 3, 2, 1, 1, 1}},
                                                        {36000, {3, 3, 2, 2, 2, 2}}};
    for (const auto& [seconds, points] : cases)
        for (int roll = 0; roll < std::ssize(points); ++roll)
            EXPECT_EQ(OfflineReward::TalentPointsFor(seconds, roll), points[roll]) << seconds << " s, roll " << roll;
}

TEST_F(OfflineRewardTest, IsPaidExactlyOnceHoweverTheDialogGoes) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"its button", [] { Tap("OfflineRewards/View/Buttons/Button"); }},
        {"another Close", [] { TipsControl::Instance->Close(); }},
        {"a quit", [&] { ComeBackAfter(0); }},
        {"a crash before any save", [&] { Relaunch(); }},
        {"a kill in the background", [&] { m_Engine->SetPaused(true), Relaunch(); }},
        {"a save, then its button", [&] { Suspend(0), Tap("OfflineRewards/View/Buttons/Button"); }},
        {"a reload", [&] { Player().SetGameState(GameState::ReStartGame), RunFrames(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const double before = Player().GetGC();
        ComeBackAfter(kHour);
        // Coming back must not pay yet, as the reward waits for the dialog to end.
        EXPECT_EQ(Player().GetGC(), before);
        end();
        // Collects a reward that the ending left open. The restart after it, with no time away,
        // would bring to light a second payment.
        TipsControl::Instance->Close();
        ComeBackAfter(0);
        EXPECT_EQ(Player().GetGC(), before + CoinsFor(kHour));
    }
}

} // namespace
} // namespace velmora
