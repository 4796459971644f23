/*
 * Plays the game's messages as a player meets them: alerts, reward toasts, confirmation dialogs
 * and the offline reward. The tests raise them through PlayTest's helpers or TipsControl, then
 * judge by what is visible, where it is drawn and what a touch there hits. The offline reward is
 * also followed across restarts, because its payment has to last beyond the session that offered
 * it.
 */
#include "core/frame/TipsControl.h"
#include "platform/ui/Canvas.h"
#include "play/PlayTest.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr const char* kCollect = "OfflineRewards/View/Buttons/Button";
constexpr Vec2 kOnDimmer{540, 300};

using Tips = PlayTest;

TEST_F(Tips, AlertsAndToastsKeepApartAndLetTapsThrough) {
    Boot();
    Alert("金币不足");
    for (int i = 0; i < 5; ++i)
        Toast(RewardType::S, 888.88e135);
    Step();
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    const Rect alert = Canvas::ScreenRectOf(At("Alert"));
    // A null hit means that no node takes the touch at that point, so the message does not block
    // the game beneath it.
    EXPECT_EQ(Ui::Get().HitTest(alert.Centre()), nullptr);
    for (const auto& tip : At("TipsControl").GetChildren())
        if (tip->IsActive() && tip->GetName() == "CurrencyInfo") {
            const Rect toast = Canvas::ScreenRectOf(tip->At("View"));
            EXPECT_TRUE(toast.Intersection(alert).IsEmpty());
            EXPECT_EQ(Ui::Get().HitTest(toast.Centre()), nullptr);
        }

    // The path below is the same for any toast, so it cannot tell a new one from an older one
    // still on screen.
    Wait(3.1);
    Toast(RewardType::GC, 5);
    Tap("CurrencyInfo/View/Buttons/Button");
    EXPECT_FALSE(IsVisible("CurrencyInfo"));
}

TEST_F(Tips, AStackedToastsButtonIsTappedWhereItIsDrawn) {
    Boot();
    for (int i = 0; i < 3; ++i)
        Toast(RewardType::GC, i + 1);
    Step();
    std::vector<Node*> toasts;
    for (const auto& tip : At("TipsControl").GetChildren())
        if (tip->IsActive() && tip->GetName() == "CurrencyInfo")
            toasts.push_back(tip.get());
    ASSERT_EQ(toasts.size(), 3);

    // The middle one first: both neighbours' buttons are taller for the finger than they are drawn.
    for (const int i : {1, 0, 2}) {
        // The reference turns false once its toast is gone. The raw pointer in toasts could not
        // tell.
        const NodeRef toast = toasts[i];
        Tap(toasts[i]->At("View/Buttons/Button"));
        Step();
        EXPECT_FALSE(toast) << i;
    }
}

TEST_F(Tips, DialogsCanBeAnsweredByTaps) {
    PutSave(saves::Early);
    int answers = 0;
    TipsControl::Instance->ShowConfirmAD(
        "广告暂时无法展示，是否消耗3个金砖。", [&answers](auto...) { ++answers; }, ADType::AD_MyTree, 0, 3);
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    Tap("ConfirmAD/Buttons/ButtonConfirm");
    EXPECT_EQ(TextOf("TopGI/Text"), "7");

    TipsControl::Instance->ShowPopupDel([&answers](CallbackType) { ++answers; });
    // The count stays at 1, from the dialog above, until the third tap makes it 2.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_EQ(answers, 1);
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        Tap("PopupDel/View/Buttons/ButtonConfirm");
    }
    EXPECT_EQ(answers, 2);
}

TEST_F(Tips, TheOfflineRewardIsPaidOnceHoweverItsDialogGoes) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [this] { Tap(kCollect); }},
        {"another dialog's dimmer", [this] { Tap("ButtonOffline"), Press(kOnDimmer); }},
        {"a save, then its button", [this] { Suspend(1), Tap(kCollect); }},
        {"quitting", [] {}}};

    // With no crops on the field and no trade, nothing else pays.
    PutSave(saves::SkipTutorial);
    // The passes share one player, so the balance is read anew at the start of each. "Quitting"
    // does nothing itself, as the restart below follows every way.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        const double before = Player().GetGC();
        Restart(3600);
        Boot();
        ASSERT_TRUE(IsVisible(kCollect));
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        const std::string offered = TextOf("OfflineRewards/View/Grid/Coin/Text");
        EXPECT_NE(offered, "0");

        close();
        // No time passes in this restart. A reward paid twice would make the gain larger than the
        // offer.
        Restart();
        Boot();
        EXPECT_FALSE(IsVisible(kCollect));
        EXPECT_EQ(ToolsManager::NumFormat(Player().GetGC() - before), offered);
    }
}

} // namespace
} // namespace velmora
