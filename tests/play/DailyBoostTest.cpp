/*
 * Plays the daily boost views and the positive energy view in a running game and checks what they
 * charge, light up and offer again the next day. The dice, the energy drinks and the candle share
 * one pattern: an opener in the left bar, a grid whose won cells glow, and buttons paid with gold
 * bricks or a video. A scenario loads its save with PutSave first, because its later changes
 * through Save() build on that, and then taps by node path. Results are read from the screen and
 * from the save, so a view out of step with its data is noticed.
 */
#include "PlayTest.h"
#include "core/field/BattleControl.h"
#include "core/field/UnitPlayerControl.h"
#include "core/startup/LoginControl.h"
#include "platform/ui/Image.h"
#include "tables/GameConfig.h"
#include "tables/IconConfig.h"
#include "tables/Ids.h"
#include "tables/UnitConfig.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DailyBoostTest : public PlayTest {
protected:
    int CountWon(const std::string& view) const {
        const auto isWon = [](const auto& cell) { return cell->At("EdgeGlow").IsActive(); };
        return static_cast<int>(std::ranges::count_if(At(view + "/Grid").GetChildren(), isWon));
    }
};

// One cell glows before anything is drawn. So the dice fill 6 cells with 3 videos and 2 purchases,
// the drinks 5 with 2 and 2, while the candle has 4 draws for its 3 cells.
TEST_F(DailyBoostTest, ADaysAdsAndGoldBricksWinEveryCellAndTomorrowBeginsAgain) {
    const struct {
        std::string name;
        int ads;
        int purchases;
        int price;
        int cells;
        UnlockType counter;
    } cases[] = {{"Dice", 3, 2, 4, 6, UnlockType::A8},
                 {"Energy", 2, 2, 4, 5, UnlockType::A6},
                 {"Flower", 3, 1, 3, 3, UnlockType::A7}};
    PutSave(saves::Early);
    for (const auto& [name, ads, purchases, price, cells, counter] : cases) {
        SCOPED_TRACE(name);
        const std::string view = name + "View";
        const std::string opener = "LeftBarView/Button" + name;
        const double drawsBefore = Save().AchievementDataVals[counter];
        Tap(opener);
        EXPECT_EQ(IsVisible(view + "/Buttons/ButtonGC"), name == "Flower");

        // One brick short, the purchase must be refused, and a video closed early must win nothing
        // either, so the count stays at the cell that glows from the start.
        Save().GI = price - 1;
        Tap(view + "/Buttons/ButtonGI");
        EXPECT_EQ(LastAlert(), "金砖不足");
        SetAdEnding(AdLibraryStandIn::Ending::Close);
        Tap(view + "/Buttons/ButtonAD");
        WaitOutAd();
        EXPECT_EQ(CountWon(view), 1);

        // Each button is tapped once more than it allows.
        Save().GI = 100;
        for (int i = 0; i <= purchases; ++i)
            Tap(view + "/Buttons/ButtonGI");
        // The surplus tap must cost nothing: for the dice, 100 - 2 * 4 leaves 92.
        EXPECT_EQ(Save().GI, 100 - purchases * price);
        SetAdEnding(AdLibraryStandIn::Ending::Reward);
        for (int i = 0; i <= ads; ++i) {
            Tap(view + "/Buttons/ButtonAD");
            WaitOutAd();
        }
        EXPECT_EQ(TextOf(view + "/Buttons/ButtonAD/Text"), Format("开启次数:{0}/{0}", ads));
        EXPECT_EQ(CountWon(view), cells);
        EXPECT_EQ(TextOf(opener + "/Text"), Format("{0}/{0}", cells));
        // For the dice this is 3 + 2 = 5. Had the video closed early used up one of the day's
        // views without a draw, the sum would be one short.
        EXPECT_EQ(Save().AchievementDataVals[counter] - drawsBefore, ads + purchases);
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        Tap(view + "/ButtonX");

        Suspend(ToolsManager::kSecondsPerDay);
        Tap(opener);
        EXPECT_EQ(CountWon(view), 1);
        EXPECT_TRUE(IsInteractable(view + "/Buttons/ButtonAD"));
        EXPECT_TRUE(IsInteractable(view + "/Buttons/ButtonGI"));
        Tap(view + "/ButtonX");
    }
}

TEST_F(DailyBoostTest, DrinksShowChancesInPercentAndGrapeWineSpeedsTheRobotAtOnce) {
    PutSave([](SavedData& save) {
        saves::Early(save);
        save.TalentDatas[talents::kEnergyDrink].l = 10;
    });
    // Four drinks are already won, so the purchase below can win no other than the fifth, and the
    // speed does not depend on chance.
    Save().EnergyVal = {1, 1, 1, 1, 0};
    Player().RefreshFunction();
    const UnitPlayerControl& robot = *BattleControl::Instance->m_UnitPlayerControl;
    const float sober = robot.GetMoveSpeed();

    Tap("LeftBarView/ButtonEnergy");
    EXPECT_EQ(TextOf("EnergyView/Icon/Lv/Text"), "Lv.10/46");
    EXPECT_EQ(TextOf("EnergyView/Grid/Item2/Num/Text"), "0.90%");
    EXPECT_EQ(TextOf("EnergyView/Grid/Item4/Num/Text"), "4%");
    Tap("EnergyView/Buttons/ButtonGI");
    // The rate shown as 4% on Item4 must act without a wait: 1 + 0.04 = 1.04 times the speed
    // before the purchase.
    EXPECT_FLOAT_EQ(robot.GetMoveSpeed(), sober * 1.04f);
}

TEST_F(DailyBoostTest, RelightingTheCandleCostsTenTimesMoreEachTimeAndEndsAtTheTopOfItsRange) {
    PutSave(saves::Early);
    const double price = 7 * Tables().m_UnitConfig->GetCrops10001();
    const float first = Save().FlowerVal;
    // Enough for the first relight but not for the second: with a price of 7, the balance goes
    // from 70 to 63, and the next relight asks for 70.
    Save().GC = 10 * price;
    Save().FlowerAD = 2;
    Tap("LeftBarView/ButtonFlower");
    EXPECT_EQ(TextOf("FlowerView/Grid/Item2/Num/Text"), "1%");

    Tap("FlowerView/Buttons/ButtonGC");
    EXPECT_NEAR(Save().GC, 9 * price, 0.01);
    EXPECT_NE(Save().FlowerVal, first);
    EXPECT_EQ(TextOf("FlowerView/Buttons/ButtonGC/Reward/Text"), "-70");
    Tap("FlowerView/Buttons/ButtonGC");
    EXPECT_EQ(LastAlert(), "金币不足");
    EXPECT_EQ(Save().FlowerGC, 1);

    Save().FlowerVal = 0.5f;
    Tap("FlowerView/Buttons/ButtonGI");
    EXPECT_EQ(TextOf("FlowerView/Grid/Item1/Num/Text"), "0.50%");
    EXPECT_FALSE(IsVisible("FlowerView/Buttons/ButtonGC"));
}

class PositiveEnergyTest : public PlayTest {
protected:
    static std::string In(std::string_view path) { return Format("PositiveEnergyView/{0}", path); }
    void Open() { Tap("LeftBarView/ButtonPositiveEnergy"); }
};

TEST_F(PositiveEnergyTest, TheGiftAndTheSignInAreOfferedOnceADay) {
    PutSave(saves::Early);
    for (int day = 1; day <= 2; ++day) {
        Open();
        EXPECT_TRUE(IsVisible(In("Image1/Buttons/Button/RedDot")));
        EXPECT_TRUE(IsVisible(In("Image2/Buttons/Button/RedDot")));
        Tap(In("Image1/Buttons/Button"));
        Tap(In("Image1/Buttons/Button"));
        EXPECT_EQ(LastAlert(), "今日已经领取");
        // The second tap adds nothing, so the balance goes from 10 to 12 on the first day and to
        // 14 on the second.
        EXPECT_EQ(Save().GI, 10 + 2 * day);
        EXPECT_FALSE(IsVisible(In("Image1/Buttons/Button/RedDot")));
        // The opener keeps its dot until both the gift and the sign-in are done.
        EXPECT_TRUE(IsVisible("ButtonPositiveEnergy/RedDot"));

        Tap(In("Image2/Buttons/Button"));
        EXPECT_THAT(TakeLinks(), ElementsAre(Player().GetSignInUrl()));
        EXPECT_FALSE(IsVisible("ButtonPositiveEnergy/RedDot"));
        Tap(In("ButtonX"));
        Suspend(ToolsManager::kSecondsPerDay);
    }
}

TEST_F(PositiveEnergyTest, ItShowsThePerksFromLevelFiveAndOpensEveryCommunityLink) {
    PutSave(saves::Early);
    // Without a sign-in address the view has nothing to offer there and must hide Image2. It is
    // cleared before the view opens.
    LoginControl::Instance->m_CheckAntiInfo.SignInUrl.clear();
    Open();
    EXPECT_FALSE(IsVisible(In("Image2")));
    EXPECT_FALSE(IsVisible(In("Image3/Desc1")));
    EXPECT_EQ(TextOf(In("Image3/Desc")), "角色等级5级解锁并获得1级正能量勋章。");

    PutSave([](SavedData& save) {
        saves::FullyUpgraded(save);
        save.PositiveEnergyLv = 2;
    });
    Open();
    const IconConfig& icons = *Tables().m_IconConfig;
    // The number in a line's name is its level, so at level 2 the line Desc2 is checked green and
    // Desc3 is still crossed red.
    EXPECT_EQ(At(In("Image3/Desc2/Reward/Image")).At<Image>().GetSprite(), icons.GetIconsByKey("CheckGreen"));
    EXPECT_EQ(At(In("Image3/Desc3/Reward/Image")).At<Image>().GetSprite(), icons.GetIconsByKey("XRed"));
    EXPECT_EQ(TextOf(In("Image3/Desc4/Reward/Text")), "等级4:提升普通宝箱生成几率+5%。");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    for (int number = 1; number <= 10; ++number)
        Tap(In(Format("Image4/Buttons/Button{0}", number)));
    // The matcher compares in order, so the buttons must open the links in the order of the
    // settings.
    EXPECT_THAT(TakeLinks(), testing::ElementsAreArray(BuildSettings::Get().CommunityLinks));
}

} // namespace
} // namespace velmora
