/*
 * Checks the achievement table against a player whose counters, claimed tiers and upgrades are set
 * by hand. Counts go in through SetUnlockTypeValue and come back as red dot states, descriptions
 * and totals. The last test reads the robot's area, attack period and speed from the same table.
 */
#include "tables/AchievementConfig.h"
#include "tables/AchievementRedDot.h"
#include "tables/TablesTest.h"

namespace velmora {
namespace {

using enum UnlockType;

struct FakeRedDot final : AchievementRedDot {
    void SetAchievementRedDot(bool claimable) override { shown = claimable; }

    std::optional<bool> shown;
};

class Achievements : public TablesTest {
protected:
    const AchievementConfig& m_Table = *Tables().m_AchievementConfig;
};

TEST_F(Achievements, TheRedDotFollowsTheFamilyCountedLast) {
    m_Player.tiers[200802].T = RewardType::GC;
    // Counts add up in the fake player: 7 here, then 8, 9 and finally 10, which reaches the second
    // tier.
    m_Table.SetUnlockTypeValue(A9, 7);

    FakeRedDot dot;
    m_Table.SetUnlockTypeValue(A9, 1);
    EXPECT_EQ(dot.shown, std::nullopt) << "the button is still locked";
    m_Player.tree[EffectType::UT131] = 1;
    m_Table.SetUnlockTypeValue(A9, 1);
    EXPECT_EQ(dot.shown, false) << "the first tier is claimed and the second needs ten";
    m_Table.SetUnlockTypeValue(A9, 1);
    EXPECT_EQ(dot.shown, true);
    // Counting in another family turns the dot off although the A9 tier is still claimable, which
    // the check below still finds.
    m_Table.SetUnlockTypeValue(A_1, 1);
    EXPECT_EQ(dot.shown, false);
    EXPECT_EQ(m_Table.CheckAchievementUnlock(), 1);
}

TEST_F(Achievements, StatisticsShowLiveFigures) {
    m_Player.figures.GameTimer = 61;
    m_Player.figures.GICount = 7;
    m_Player.tree[EffectType::UT002] = 1;
    // 61 seconds are shown as one minute and one second.
    EXPECT_EQ(m_Table.GetAchievementInfosByID(A_44, 210044)->GetDescEx2(), "累计游戏时长 01分01秒");
    EXPECT_EQ(m_Table.GetAchievementInfosByID(A_45, 210045)->GetDescEx2(), "每日金砖获得数量： 7/20");
    EXPECT_EQ(m_Table.GetUnlockTypeValue(A_45), 0);
    EXPECT_TRUE(m_Table.SwitchUnlockType(Empty, 1e300));
    EXPECT_EQ(m_Table.GetUnlockTypeValue(A_22), 15);
    // The bounds are markers without rows, so the loop skips both.
    for (int type = static_cast<int>(A_Start) + 1; type < static_cast<int>(A_End); ++type)
        EXPECT_NE(m_Table.GetAchievementInfos(UnlockType{type}), nullptr);
}

TEST_F(Achievements, TheRobotsFiguresHaveTheirLimits) {
    EXPECT_EQ(m_Table.GetArea(), 0.75);
    // The period is 2.5 divided by the factor up to 2.5, giving 1.0. A factor of 2.6 falls back to
    // the plain 2.5.
    for (const auto& [factor, period] : {std::pair{1.0, 2.5}, {2.5, 1.0}, {2.6, 2.5}}) {
        m_Player.forcedValues[EffectType::UT005] = factor;
        EXPECT_EQ(m_Table.GetAtkSpeed(), period);
    }
    // The base speed is 3: a factor of 1.5 gives 4.5, 2.1 would give 6.3 but stops at 6, and 0
    // counts as no boost.
    for (const auto& [factor, speed] : {std::pair{1.5, 4.5}, {2.1, 6.0}, {0.0, 3.0}}) {
        m_Player.forcedValues[EffectType::UT012] = factor;
        EXPECT_EQ(m_Table.GetMoveSpeed(), speed);
    }
}

} // namespace
} // namespace velmora
