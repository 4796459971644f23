/*
 * Drives the coin drop game through taps, real physics and hand-made contacts, and checks its
 * daily limit, payout and layout. OpenWith stores a save with chosen tree levels and opens the
 * game; Play starts a drop and Watch follows it to its end. Watch returns where the coin was last
 * seen and how many pegs it hit, which the tests compare with the counters and sums in the save.
 */
#include "PlayTest.h"
#include "core/frame/UIControl.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"
#include "views/minigame/GCCollisionEnter.h"

#include <iostream>

namespace velmora {
namespace {

using enum EffectType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// In simulated seconds; a drop still running after this counts as stuck.
constexpr double kLongestDrop = 15;
constexpr double kDay = ToolsManager::kSecondsPerDay;
constexpr const char* kStart = "GameGCMergeView/Button";
constexpr const char* kClose = "GameGCMergeView/ButtonX";
constexpr const char* kPlays = "GameGCMergeView/Gred0/TextCount";
constexpr const char* kVideo = "GameGCMergeView/Gred0/TextCount/Button";
constexpr const char* kValue = "GameGCMergeView/Gred0/Coin/Text";

class CoinDropTest : public PlayTest {
protected:
    struct Fall {
        double seconds = 0;
        int slot = 0; ///< In which the coin was last seen, from 1 to 5; 0 for none.
        int pegs = 0;
    };

    void OpenWith(std::map<EffectType, int> levels = {}) {
        PutSave([&](SavedData& save) {
            saves::Early(save);
            for (const auto& [node, level] : levels)
                save.MyTreeDatas[node].l = level;
        });
        Open();
    }

    void Open() {
        Tap("ButtonBarView/View/ButtonActivity");
        Tap("GameGCMergeViewEntry");
    }

    GCCollisionEnter& Coin() const { return At("GameGCMergeView/10001").At<GCCollisionEnter>(); }
    Node& Slot(int slot) const { return At(Format("GameGCMergeView/BottomGred/xia{0}", slot)); }
    std::string Multiplier(int slot) const { return TextOf(Format("BottomGred/xia{0}/Reward/Text", slot)); }

    /// Watches the running drop to its end.
    Fall Watch(double frame = kFrame) {
        const GCCollisionEnter& coin = Coin();
        Fall fall;
        Vec2 seenAt;
        for (; coin.IsRunning() && fall.seconds < kLongestDrop; fall.seconds += frame) {
            // Place and peg count are noted before each frame, so what remains is the state just
            // before the drop ended, not wherever the coin goes afterwards. If no drop runs on
            // entry, the loop is skipped and seconds stays 0.
            seenAt = Canvas::ScreenRectOf(coin.GetNode()).Centre();
            fall.pegs = coin.GetCount();
            GetEngine().RunFrame(frame);
        }
        EXPECT_FALSE(coin.IsRunning()) << "stuck at " << seenAt.x << ", " << seenAt.y;
        // The slots are searched only after the end, with the last place seen; outside all five
        // the result stays 0.
        for (int slot = 1; slot <= 5; ++slot)
            if (Canvas::ScreenRectOf(Slot(slot)).Contains(seenAt))
                fall.slot = slot;
        return fall;
    }

    Fall Play(double frame = kFrame) {
        Tap(kStart);
        return Watch(frame);
    }
};

TEST_F(CoinDropTest, FivePlaysADayAndOneMoreForEachVideo) {
    // One level of UT302 allows one video a day.
    OpenWith({{UT302, 1}});
    EXPECT_EQ(TextOf(kPlays), "每日0/5次");
    for (int play = 0; play < 5; ++play)
        Play();
    EXPECT_THAT(GetAlerts(), IsEmpty()) << "no experience without the golden pegs";
    Tap(kStart);
    // The sixth start is refused, and the count stays at five.
    EXPECT_EQ(LastAlert(), "次数不足");
    EXPECT_EQ(TextOf(kPlays), "每日5/5次");
    EXPECT_EQ(TextOf("Gred0/CoinSum/Text"), ToolsManager::NumFormat(Save().GCMergeSum));

    SetAdEnding(AdLibraryStandIn::Ending::Close);
    Tap(kVideo);
    WaitOutAd();
    // A video closed early adds no play. A finished one raises the limit to six, and a second
    // video that day is refused.
    EXPECT_EQ(TextOf(kPlays), "每日5/5次");

    SetAdEnding(AdLibraryStandIn::Ending::Reward);
    Tap(kVideo);
    WaitOutAd();
    EXPECT_EQ(TextOf(kPlays), "每日5/6次");
    Play();
    Tap(kVideo);
    EXPECT_EQ(LastAlert(), "次数不足");
    EXPECT_EQ(TextOf(kPlays), "每日6/6次");

    Tap(kClose);
    // A day later both the plays and the sum are back at 0, and the play won by the video is gone
    // as well: the limit reads 5 again.
    Suspend(kDay);
    Tap("GameGCMergeViewEntry");
    EXPECT_EQ(TextOf(kPlays), "每日0/5次");
    EXPECT_EQ(TextOf("Gred0/CoinSum/Text"), "0");
}

TEST_F(CoinDropTest, TheEleventhSlotContactPaysTheDropAndItsPegsTimesThatSlot) {
    OpenWith({{UT301, 1}, {UT306, 5}});
    const double carrot = Tables().m_UnitConfig->GetCropsCoin();
    const double coins = Save().GC;
    const double exp = Save().PlayerExp;
    // The drop is worth 50 and each of the 7 pegs 1, times 5.5 for the middle slot at level 5 of
    // UT306: 57 * 5.5 = 313.5 crops' worth.
    const double expGain = Tables().m_UnitConfig->GetCropsExp() * (50 + 7) * 5.5;
    // Reports contacts straight to the coin without running physics, so their number and order are
    // exact.
    const auto touch = [&](Node& node, int times) {
        while (times--)
            Coin().OnCollisionEnter(node.At<Collider>());
    };

    Tap(kStart);
    touch(At("Board/Pegs/Peg"), 7);
    // The wall adds nothing: the label still shows 7 hits.
    touch(At("Board/Wall"), 1);
    // Ten slot contacts are one short of the end, so nothing is paid yet.
    touch(Slot(2), 10);
    EXPECT_EQ(TextOf(kValue), Format("{0} <color=#FF0000> +{1}</color> 7次", ToolsManager::NumFormat(50 * carrot),
                                     ToolsManager::NumFormat(7 * carrot)));
    EXPECT_EQ(Save().GCMergeCount, 0);

    // Contacts are counted over all slots together: the first of these is the eleventh and pays
    // for slot 3, though ten fell in slot 2. The second comes after the end and must not pay
    // again.
    touch(Slot(3), 2);
    EXPECT_EQ(Save().GCMergeCount, 1);
    EXPECT_NEAR(Save().GC - coins, (50 + 7) * carrot * 5.5, 0.001);
    EXPECT_NEAR(Save().PlayerExp - exp, expGain, 0.1);
    EXPECT_THAT(GetAlerts(), Contains("获得经验:" + ToolsManager::NumFormat(expGain)));
}

TEST_F(CoinDropTest, TheTreeRaisesTheOuterSlotsFirstAndEverythingFitsAtItsLargest) {
    const auto multipliers = [&] {
        return std::vector{Multiplier(1), Multiplier(2), Multiplier(3), Multiplier(4), Multiplier(5)};
    };
    OpenWith({{UT306, 3}});
    // At level 3 both outer slots and the second have gained their half; the middle and the fourth
    // still wait, at 5 and 4 against 5.5 and 4.5 when fully upgraded.
    EXPECT_THAT(multipliers(), ElementsAre("3.5", "4.5", "5", "4", "3.5"));
    EXPECT_FALSE(IsVisible(kVideo));
    EXPECT_EQ(TextOf(kValue), ToolsManager::NumFormat(50 * Tables().m_UnitConfig->GetCropsCoin()));
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    PutSave(saves::FullyUpgraded);
    Open();
    EXPECT_THAT(multipliers(), ElementsAre("3.5", "4.5", "5.5", "4.5", "3.5"));
    Play();
    Tap(kStart);
    // Long enough to check the layout in the middle of a drop, after an earlier one has filled in
    // the sum.
    Wait(2.5);
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(CoinDropTest, ARunningDropCannotBeClosedRestartedOrLost) {
    OpenWith({{UT302, 1}});
    Tap(kStart);
    Wait(1);
    const int pegs = Coin().GetCount();
    // Of these four inputs, exactly one may raise an alert, and none may end or restart the drop.
    Tap(kStart);
    Tap(kVideo);
    Press({20, 960});
    Tap(kClose);
    EXPECT_THAT(GetAlerts(), ElementsAre("进行中不能关闭"));
    // A restarted drop would have lost its hits; at least one must have been made by now.
    EXPECT_GE(Coin().GetCount(), std::max(pegs, 1));

    Suspend(5);
    UIControl::Instance->ShowView(ViewType::GameBGMusicView, true);
    // Longer than a drop may last, so it would be over by now had it gone on behind the other
    // view.
    Wait(kLongestDrop);
    Tap("GameBGMusicView/ButtonX");
    Tap("GameGCMergeViewEntry");
    // Watch notes a place only while the coin runs, so a slot here means that the drop was waiting
    // and went on.
    EXPECT_NE(Watch().slot, 0);
    EXPECT_EQ(TextOf(kPlays), "每日1/5次");

    Tap(kStart);
    Wait(1);
    Restart();
    Boot();
    // A drop cut off by a restart uses up no play: the count still holds just the finished one.
    EXPECT_EQ(Save().GCMergeCount, 1);
}

TEST_F(CoinDropTest, ACoinThatBalancesOnAPegIsNudgedOn) {
    OpenWith();
    Tap(kStart);
    Node& coin = Coin().GetNode();
    const Node& lowestRow = *At("GameGCMergeView/Board").GetChildren().back();
    // Placed straight above a peg of the lowest row and stopped, so that without a nudge it could
    // stay there.
    coin.SetWorldPosition(lowestRow.GetChildren().front()->GetWorldPosition() + Vec2{0, 43.6f});
    coin.SetRotation(22.5f);
    coin.At<Rigidbody>().SetVelocity({});
    const Fall fall = Watch();
    EXPECT_NE(fall.slot, 0);
    EXPECT_LT(fall.seconds, 4);
}

TEST_F(CoinDropTest, ACoinThatComesToRestInASlotIsPaidThereBeforeItsEleventhContact) {
    OpenWith({{UT306, 3}});
    Tap(kStart);
    Node& coin = Coin().GetNode();
    // Set down at rest in slot 4 without touching a peg, so the payout is the bare 50 times that
    // slot's 4.
    coin.SetWorldPosition(Slot(4).GetWorldPosition() + Vec2{0, 10});
    coin.SetRotation(0);
    coin.At<Rigidbody>().SetVelocity({});
    const Fall fall = Watch();
    EXPECT_EQ(fall.slot, 4);
    EXPECT_LT(fall.seconds, 1) << "a coin lying still waits for nothing";
    EXPECT_EQ(TextOf(kPlays), "每日1/5次");
    EXPECT_DOUBLE_EQ(Save().GCMergeSum, 50 * Tables().m_UnitConfig->GetCropsCoin() * 4);
}

// Each drop follows a fresh opening at once, as a script would play. With one level of the slot bonus the outer slots
// pay 3.5 and 3, so that every slot but the two fours tells its payout apart from the others'.
TEST_F(CoinDropTest, AThousandDropsAreShortSpreadOverAllSlotsAndPayWhereTheCoinIsSeenAtAnyFrameRate) {
    constexpr int kDrops = 1000;
    constexpr int kFrameRates[] = {30, 45, 60, 120};
    OpenWith({{UT301, 1}, {UT306, 1}});
    const double carrot = Tables().m_UnitConfig->GetCropsCoin();
    std::map<int, int> dropsIn;
    double longest = 0;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Clearing the count keeps the daily limit out of the way, and clearing the sum leaves
        // just this drop's payout in it.
        Save().GCMergeCount = 0;
        Save().GCMergeSum = 0;
        Tap(kClose);
        Tap("GameGCMergeViewEntry");
        // The rates take turns, so each one gets 250 of the drops.
        const Fall fall = Play(1.0 / kFrameRates[drop % std::size(kFrameRates)]);
        ASSERT_NE(fall.slot, 0) << "drop " << drop;
        ASSERT_EQ(Save().GCMergeCount, 1) << "drop " << drop;
        // Ties the payout to what was seen: 6 pegs and a slot of 3.5 must give 56 * 3.5 = 196
        // times the crop's price.
        ASSERT_DOUBLE_EQ(Save().GCMergeSum, (50 + fall.pegs) * carrot * std::stod(Multiplier(fall.slot)))
            << "drop " << drop << " seen in slot " << fall.slot;
        ++dropsIn[fall.slot];
        longest = std::max(longest, fall.seconds);
    }

    std::cout << "Of " << kDrops << " drops, the longest took " << longest << " s; from left to right the slots got";
    for (int slot = 1; slot <= 5; ++slot) {
        std::cout << ' ' << dropsIn[slot];
        // At least 80 of the 1000 drops must land in each slot.
        EXPECT_GE(dropsIn[slot], kDrops * 8 / 100) << "slot " << slot;
    }
    std::cout << ".\n";
}

} // namespace
} // namespace velmora
