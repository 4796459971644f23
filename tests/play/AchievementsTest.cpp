/*
 * Plays the achievement panel through taps and reads the outcome from its labels and the save.
 * Open stores an edited early save, stops the battle and brings up the panel; Row then builds the
 * paths to the parts of a list row. The families climb through tiers, paid by a plain press or
 * doubled by a video.
 */
#include "PlayTest.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"
#include "views/hud/ButtonBarView.h"
#include "views/panels/AchievementView.h"

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr const char* kList = "AchievementView/View/Vertical Scroll View";
// Positions in the list, counted from 0, which serve as the number in a row's name.
constexpr int kLoginDays = 0;
constexpr int kBricksEarned = 3;
constexpr int kFamilies = 13;

std::string Row(int position, std::string_view child = {}) {
    // The name tells the position shown, not a fixed node: a recycled row takes on another number.
    // Without a child the path ends in a slash.
    return Format("{0}/Viewport/Content/Item{1}/{2}", kList, position, child);
}

class AchievementsTest : public PlayTest {
protected:
    void Open(const std::function<void(SavedData&)>& edit) {
        PutSave([&edit](SavedData& save) {
            saves::Early(save);
            edit(save);
        });
        // With the battle inactive, the coins and bricks compared later change through claims
        // alone.
        At("Field/BattleControl").SetActive(false);
        Tap("ButtonBarView/View/ButtonAchievement");
    }

    const std::string& NameOfRow(int position) { return TextOf(Row(position, "Progress/Head/Name")); }
    const std::string& BarOfRow(int position) { return TextOf(Row(position, "Progress/Bar/BarText")); }
};

TEST_F(AchievementsTest, APressClaimsOneTierUntilTheNextIsOutOfReach) {
    Open([](SavedData& save) {
        save.LoginDayCount = 8;
        save.GameTimer = 3600;
    });
    EXPECT_EQ(TextOf("AchievementView/View/Num"), "42/111");
    EXPECT_EQ(TextOf("AchievementView/View/Scroll View/Viewport/Content/A_44/Text"), "累计游戏时长 01小时00分00秒");
    EXPECT_EQ(BarOfRow(kLoginDays), "8/1");

    Tap(Row(kLoginDays, "Button"));
    // The save starts with 10 bricks and the first tier pays 8. The row then shows the next tier's
    // reward at once.
    EXPECT_EQ(Save().GI, 10 + 8);
    const double reward = 30 * Tables().m_UnitConfig->GetCropsCoin();
    EXPECT_EQ(TextOf(Row(kLoginDays, "Progress/Head/Desc2")), "奖励金币" + ToolsManager::NumFormat(reward));

    const double coins = Save().GC;
    Tap(Row(kLoginDays, "ButtonAD"));
    WaitOutAd();
    // The video pays the coin reward twice over.
    EXPECT_NEAR(Save().GC, coins + 2 * reward, 0.001);

    Tap(Row(kLoginDays, "Button"));
    EXPECT_EQ(NameOfRow(kLoginDays), "风雨无阻");
    // Three tiers are claimed and the next asks for 30 days, so 8 days fill 8/30 of the bar and
    // both buttons refuse.
    EXPECT_FLOAT_EQ(At(Row(kLoginDays, "Progress/Bar")).At<Slider>().GetValue(), 8 / 30.0f);
    for (const char* button : {"Button", "ButtonAD"}) {
        Wait(2);
        Tap(Row(kLoginDays, button));
        EXPECT_EQ(LastAlert(), "未达到解锁条件");
    }

    Save().LoginDayCount = 9;
    // The open panel picks up the new count by itself; the total is read after reopening and has
    // grown by the three claims, from 42 to 45.
    Wait(1);
    EXPECT_EQ(BarOfRow(kLoginDays), "9/30");
    Tap("AchievementView/View/ButtonX");
    Tap("ButtonBarView/View/ButtonAchievement");
    EXPECT_EQ(TextOf("AchievementView/View/Num"), "45/111");
}

TEST_F(AchievementsTest, AFamilyEndsAtItsLastTier) {
    Open([](SavedData& save) { save.HGI = 1000; });
    // A video closed early must neither pay nor use up a tier: the three plain presses after it
    // still find all they need and bring 8 bricks in total.
    SetAdEnding(AdLibraryStandIn::Ending::Close);
    Tap(Row(kBricksEarned, "ButtonAD"));
    WaitOutAd();
    for (int tier = 0; tier < 3; ++tier)
        Tap(Row(kBricksEarned, "Button"));
    EXPECT_EQ(Save().GI, 10 + 8);
    EXPECT_EQ(NameOfRow(kBricksEarned), "千金满仓");
    EXPECT_EQ(BarOfRow(kBricksEarned), "MAX");
    EXPECT_FALSE(IsVisible(Row(kBricksEarned, "Button")) || IsVisible(Row(kBricksEarned, "ButtonAD")));
}

TEST_F(AchievementsTest, AVideoPaysTheFamilyThatWasPressedAlsoWhenItsRowHasBeenRecycled) {
    Open([](SavedData& save) {
        for (auto& [type, count] : save.AchievementDataVals)
            count = 1;
    });
    const Node& row = At(Row(kLoginDays));
    Tap(Row(kLoginDays, "ButtonAD"));
    At(kList).At<RecycledList>().Reveal(kFamilies - 1);
    // Guards the premise: had the row not been reused for another position, the test would prove
    // nothing. No brick may have been paid yet either.
    ASSERT_NE(row.GetName(), "Item0");
    ASSERT_EQ(Save().GI, 10);

    WaitOutAd();
    // Twice the 8 bricks of the pressed family, and one more claimed tier than the 42 of the early
    // save.
    EXPECT_EQ(Save().GI, 10 + 16);
    EXPECT_EQ(Player().GetAchievementDatasCount(), 43);
    EXPECT_EQ(NameOfRow(kLoginDays), "熟门熟路");
}

TEST_F(AchievementsTest, TheBottomBarsDotLightsWhileSomethingCanBeClaimed) {
    Open([](SavedData&) {});
    const std::string dot = "ButtonBarView/View/ButtonAchievement/RedDot";
    AchievementView& view = At("AchievementView").At<AchievementView>();
    // Put out by hand first, so that a lit dot can only come from CheckRedDot.
    At("ButtonBarView").At<ButtonBarView>().SetRedDot(FunType::ButtonAchievement, false);
    view.CheckRedDot();
    EXPECT_TRUE(IsVisible(dot));

    for (auto& [family, tiers] : Save().AchievementDatas)
        for (auto& [id, tier] : tiers)
            tier.T = RewardType::E;
    // With all tiers at RewardType::E nothing is left to claim, and the total counts them all as
    // done.
    view.CheckRedDot();
    EXPECT_FALSE(IsVisible(dot));
    EXPECT_EQ(TextOf("AchievementView/View/Num"), "111/111");
}

TEST_F(AchievementsTest, EveryTierAndTheLargestFiguresFit) {
    Open([](SavedData& save) {
        saves::FullyUpgraded(save);
        save.LoginDayCount = 888;
        save.HGC = 8.8888e35;
        for (auto& [type, count] : save.AchievementDataVals)
            count = 8.8888e17;
    });
    for (int family = 0; family < kFamilies; ++family) {
        // The dot shows while a tier is within reach, so each family is pressed until its figures
        // allow no more, with a layout check after each claim.
        while (IsVisible(Row(family, "Button/RedDot"))) {
            Tap(Row(family, "Button"));
            ASSERT_THAT(FindScreenFaults(), IsEmpty());
        }
    }
    // A row that never came into view would just end its loop early; this count reveals such a
    // gap.
    EXPECT_GE(Player().GetAchievementDatasCount(), 110);
}

} // namespace
} // namespace velmora
