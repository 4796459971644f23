/*
 * Starts the timed boosts from the side bar, by bricks or by an ad, and follows them until they
 * run out. A start stores an end time in the save, from which SecondsLeft and the bar are read,
 * and the crop cap shows whether the boost is really in force. Suspend moves time on in the
 * background and WaitOutAd sees an ad to its end, so whole runs and even days pass quickly.
 */
#include "PlayTest.h"
#include "core/field/BattleControl.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using enum EffectType;

class TimedBoostTest : public PlayTest {
protected:
    void Open(EffectType boost) { Tap(Format("RightBarView/{0}", boost)); }
    void Start(EffectType boost, std::string_view button) {
        Open(boost);
        Tap(Format("{0}View/Buttons/{1}", boost, button));
    }

    // Timer holds the time at which the boost ends, and the result is 0 when none is running.
    static int SecondsLeft(EffectType boost) { return Player().CheckUTStart(Save().GetBoost(boost).Timer); }
    // Reads the live pool and not the save, so it shows the effect and not just the record.
    static int CropCap() { return BattleControl::Instance->GetUnitPools(UnitType::Crops)->maxCount; }
};

TEST_F(TimedBoostTest, EachStartsOnceForItsPriceAndOnceForItsAd) {
    const struct {
        EffectType boost;
        int price;
        int seconds;
        UnlockType counter;
        const char* value;
    } cases[] = {{UT015, 3, 600, UnlockType::A9, "突破作物上限数量累计+50个"},
                 {UT106, 4, 900, UnlockType::A10, "金币收益x2.50倍"},
                 {UT110, 4, 900, UnlockType::A11, "经验收益x"},
                 {UT123, 5, 1200, UnlockType::A12, "三倍宝石"},
                 {UT127, 5, 900, UnlockType::A13, "三倍技能石"}};
    PutSave(saves::FullyUpgraded);
    for (const auto& [boost, price, seconds, counter, value] : cases) {
        SCOPED_TRACE(NameOf(boost));
        const std::string view = Format("{0}View", boost);
        Open(boost);
        EXPECT_THAT(TextOf(view + "/Grid/Item2/Desc"), HasSubstr(ToolsManager::NumFormat(seconds) + "秒"));
        EXPECT_THAT(TextOf(view + "/Grid/Item3/Desc"), HasSubstr(value));
        EXPECT_THAT(FindScreenFaults(), IsEmpty());

        // Spending widens the gap between HGI and GI, so its growth is the price paid.
        const int spentBefore = Save().HGI - Save().GI;
        Tap(view + "/Buttons/ButtonGI");
        EXPECT_FALSE(IsVisible(view));
        EXPECT_EQ(Save().HGI - Save().GI - spentBefore, price);
        EXPECT_NEAR(SecondsLeft(boost), seconds, 1);
        // Brings the bar up to date first, so that its label and SecondsLeft give the same second.
        Player().RefreshFunction();
        EXPECT_EQ(TextOf(Format("RightBarView/{0}/S/Timer", boost)), Format("{0}s", SecondsLeft(boost)));

        // The paid run has to end before the ad can start another.
        Suspend(seconds);
        Start(boost, "ButtonAD");
        WaitOutAd();
        // About ten seconds of the new run are gone once the ad has been waited out. The counter
        // stands at 2, one for each way of starting.
        EXPECT_NEAR(SecondsLeft(boost), seconds - 10, 2);
        EXPECT_EQ(Save().AchievementDataVals[counter], 2);

        Open(boost);
        EXPECT_EQ(TextOf(view + "/Buttons/ButtonAD/Text"), "开启次数:1/5");
        EXPECT_EQ(TextOf(view + "/Buttons/ButtonGI/Text"), "开启次数:1/1");
        EXPECT_FALSE(IsInteractable(view + "/Buttons/ButtonGI"));
        Tap(view + "/ButtonX");
    }
}

TEST_F(TimedBoostTest, TheCropCapRisesWhileTheBarCountsDownAndFallsAfterEveryRun) {
    PutSave(saves::Early);
    const int usual = CropCap();
    Start(UT015, "ButtonGI");
    EXPECT_THAT(TakeSounds(), Contains("skill"));
    EXPECT_EQ(CropCap(), usual + 20);

    // With this save a run lasts about 480 seconds: after 475 some 5 or 6 are left and the edge
    // glows, and 7 more take it past the end.
    Wait(475);
    EXPECT_TRUE(IsVisible("RightBarView/UT015/EdgeGlow"));
    EXPECT_THAT(TextOf("RightBarView/UT015/S/Timer"), testing::AnyOf("5s", "6s"));
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    EXPECT_EQ(CropCap(), usual + 20);
    Wait(7);
    EXPECT_FALSE(IsVisible("RightBarView/UT015/EdgeGlow"));
    EXPECT_FALSE(IsVisible("RightBarView/UT015/S"));
    EXPECT_EQ(CropCap(), usual);

    // This one runs out while the app is in the background.
    Start(UT015, "ButtonAD");
    WaitOutAd();
    EXPECT_EQ(CropCap(), usual + 20);
    Suspend(480);
    // The cap falls once frames run again, so the test allows two seconds after the return.
    Wait(2);
    EXPECT_EQ(CropCap(), usual);
}

TEST_F(TimedBoostTest, NothingStartsWithoutPaymentOrWhileItRuns) {
    PutSave([](SavedData& save) {
        saves::Early(save);
        // One brick short of the price of 3.
        save.GI = 2;
        save.MyTreeDatas[UT123].l = 0;
    });
    EXPECT_FALSE(IsVisible("RightBarView/UT123"));

    Start(UT015, "ButtonGI");
    EXPECT_EQ(LastAlert(), "金砖不足");
    EXPECT_FALSE(IsVisible("UT015View"));
    SetAdEnding(AdLibraryStandIn::Ending::Close);
    Start(UT015, "ButtonAD");
    WaitOutAd();
    EXPECT_EQ(SecondsLeft(UT015), 0);
    // An ad closed early starts nothing and does not use up one of the day's starts.
    EXPECT_EQ(Save().GetBoost(UT015).AD + Save().GetBoost(UT015).GI, 0);

    Save().GI = 3;
    // Now the bricks suffice and the boost has 60 seconds to go, so running is the one reason left
    // to refuse. GI still being 3 at the end shows that nothing was charged.
    Save().GetBoost(UT015).Timer = Player().GetTime() + 60;
    Open(UT015);
    for (const std::string button : {"ButtonAD", "ButtonGI"}) {
        Tap("UT015View/Buttons/" + button);
        EXPECT_EQ(LastAlert(), "正在进行中");
        Wait(2);
    }
    EXPECT_EQ(Save().GI, 3);
}

TEST_F(TimedBoostTest, TheLastAdOfTheDayClosesItsButtonUntilTomorrow) {
    PutSave(saves::Early);
    // Three of the four ads are used, so the next one is the last.
    Save().GetBoost(UT106).AD = 3;
    Save().GetBoost(UT106).GI = 1;
    Start(UT106, "ButtonAD");
    WaitOutAd();
    Open(UT106);
    EXPECT_EQ(TextOf("UT106View/Buttons/ButtonAD/Text"), "开启次数:4/4");
    EXPECT_FALSE(IsInteractable("UT106View/Buttons/ButtonAD"));
    Tap("UT106View/ButtonX");

    // A full day resets both counts and also outlasts the boost itself, so both buttons can be
    // pressed again.
    Suspend(ToolsManager::kSecondsPerDay);
    Open(UT106);
    EXPECT_EQ(TextOf("UT106View/Buttons/ButtonAD/Text"), "开启次数:0/4");
    EXPECT_TRUE(IsInteractable("UT106View/Buttons/ButtonAD"));
    EXPECT_TRUE(IsInteractable("UT106View/Buttons/ButtonGI"));
}

} // namespace
} // namespace velmora
