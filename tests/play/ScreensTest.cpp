/*
 * Opens the game's screens one after another on two phone sizes and looks for layout faults,
 * missing nodes and unexpected errors. The screens are rows of a table: a name for the failure
 * message, a node that proves the screen is open, and a function that gets there from the field.
 * The main scenario goes from the consent dialog to the title and the first screens of a new
 * player, then through the whole table once per save. Two further scenarios check what a general
 * search for faults cannot know: which close button is covered, and where the clouds end.
 */
#include "core/frame/TipsControl.h"
#include "core/frame/UIControl.h"
#include "platform/ui/Canvas.h"
#include "play/PlayTest.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// How a player gets to a screen from the field.
struct Screen {
    // The scenario takes a row apart by position, so the order of these three fields matters to it
    // as well as to the tables.
    const char* name;
    /// What shows once it is open.
    const char* shows;
    // Takes the Harness as an argument because the tables are built before any game exists.
    std::function<void(Harness&)> open;
};

// The paths are moved into the returned function, which is kept in a table long after this call
// ends. The half second after each tap lets a panel open before the next path, which may lie
// inside it, is tapped.
std::function<void(Harness&)> Taps(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Harness& game) {
        for (const std::string& path : paths) {
            game.Tap(path);
            game.Wait(0.5);
        }
    };
}

// Order does not matter, since a fresh save is loaded before each row. The functions here may use
// Instance pointers, because they run when a screen is opened and not when the table is built.
const Screen kEveryScreen[] = {
    {"the field", "Field", [](Harness&) {}},
    {"the growth tree", "MyTreeView/View", Taps({"ButtonMyTree"})},
    {"a node of the tree", "MyTreeView/View/ButtonBuy",
     Taps({"ButtonMyTree", "MyTreeView/View/ScrollViewConversation/Viewport/Content/Image/Obj/7010261"})},
    {"the talents", "TalentView/View", Taps({"ButtonTalent"})},
    {"a talent draw", "TalentView/View/Card/Image1", Taps({"ButtonTalent", "TalentView/View/Buttons/Button"})},
    {"the skills", "SkillView/View", Taps({"ButtonSkill"})},
    {"the gems", "GemView/View", Taps({"ButtonGem"})},
    {"the trade", "CollectView/View", Taps({"ButtonCollect"})},
    {"the achievements", "AchievementView/View", Taps({"ButtonAchievement"})},
    {"the entertainment", "ActivityView/View", Taps({"ButtonActivity"})},
    {"the music picker", "GameBGMusicView", Taps({"ButtonActivity", "GameBGMusicViewEntry"})},
    {"the coin drop", "GameGCMergeView", Taps({"ButtonActivity", "GameGCMergeViewEntry"})},
    {"a coin falling", "GameGCMergeView/Board",
     Taps({"ButtonActivity", "GameGCMergeViewEntry", "GameGCMergeView/Button"})},
    {"the settings", "SettingView/View", Taps({"ButtonSetting"})},
    {"the save's deletion", "PopupDel/View",
     Taps({"ButtonSetting", "SettingView/View/Scroll View/Viewport/Content/ButtonDel/Button"})},
    {"leaving for offline play", "Confirm", Taps({"ButtonOffline"})},
    {"the positive energy", "PositiveEnergyView", Taps({"ButtonPositiveEnergy"})},
    {"the energy drinks", "EnergyView", Taps({"ButtonEnergy"})},
    {"the candle", "FlowerView", Taps({"ButtonFlower"})},
    {"the dice", "DiceView", Taps({"ButtonDice"})},
    {"the crop cap boost", "UT015View", Taps({"RightBarView/UT015"})},
    {"the coin boost", "UT106View", Taps({"RightBarView/UT106"})},
    {"the experience boost", "UT110View", Taps({"RightBarView/UT110"})},
    {"the gem boost", "UT123View", Taps({"RightBarView/UT123"})},
    {"the skill stone boost", "UT127View", Taps({"RightBarView/UT127"})},
    {"an alert and reward toasts", "CurrencyInfo",
     [](Harness&) {
         // Alerts and toasts are raised directly, with an amount near the largest that the game
         // shows, so that the longest texts are measured.
         Alert("金砖不足");
         for (const RewardType type : {RewardType::GC, RewardType::GI, RewardType::S, RewardType::T})
             Toast(type, 888.88e135);
         Toast(RewardType::G, 888, 50010);
     }},
    {"the gold brick offer", "ConfirmAD",
     [](Harness&) {
         // The answer is ignored, as the dialog is wanted here for its looks. The price of 30
         // matches the number in its text.
         TipsControl::Instance->ShowConfirmAD(
             "广告暂时无法展示，是否消耗30个金砖。", [](auto...) {}, ADType::AD_MyTree, 0, 30);
     }},
    {"the tutorial's end", "NoviceEndView",
     [](Harness&) { UIControl::Instance->ShowView(ViewType::NoviceEndView, true); }},
    {"the offline rewards", "OfflineRewards/View",
     [](Harness& game) {
         // Away for 8 * 3600 = 28,800 seconds, long enough for rewards to have gathered when the
         // game starts again.
         game.Restart(8 * 3600);
         game.Boot();
     }},
};

/// A player who has just agreed and started: the tutorial's card is on the field.
const Screen kFirstScreens[] = {
    {"the tutorial's card", "NoviceView/View", [](Harness&) {}},
    {"its hint", "NoviceView/View/Image", Taps({"NoviceView/View/Stroke"})},
    {"the growth tree beside the card", "MyTreeView/View", Taps({"ButtonMyTree"})},
    {"the settings beside the card", "SettingView/View", Taps({"ButtonSetting"})},
};

/// Every screen, on a short and a tall phone, early on and fully upgraded, with nothing cut off, unreadable, blank or
/// too small to tap, and no resource missing.
class Screens : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    // GetParam is static and its value is set before the fixture is built, so it can be read while
    // the base class is still being constructed.
    Screens() : PlayTest({.screenSize = GetParam()}) {}
};

TEST_P(Screens, ShowNothingCutOffBlankOrTooSmall) {
    EXPECT_THAT(FindScreenFaults(), IsEmpty()) << "the consent";
    Tap("PrivacyControl/View/Buttons/ButtonPlay2");
    ASSERT_TRUE(WaitUntil([this] { return IsVisible("Login/ButtonPlay"); }, 1));
    EXPECT_THAT(FindScreenFaults(), IsEmpty()) << "the title";
    Boot();
    for (const auto& [name, shows, open] : kFirstScreens) {
        SCOPED_TRACE(name);
        // Starting again closes what the previous row opened. No save is loaded here, so that the
        // tutorial is still at its beginning.
        Restart();
        Boot();
        open(*this);
        ASSERT_TRUE(IsVisible(shows));
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        // Errors are taken after each screen, so that they are reported under its name and not all
        // together in TearDown.
        EXPECT_THAT(TakeUnexpectedErrors(), IsEmpty());
    }

    using Edit = void (*)(SavedData&);
    for (const auto& [save, edit] :
         {std::pair<const char*, Edit>{"early", saves::Early}, {"fully upgraded", saves::FullyUpgraded}})
        for (const auto& [name, shows, open] : kEveryScreen) {
            SCOPED_TRACE(std::string(name) + ", " + save);
            // Undoes what the previous screen changed, such as the talent drawn for one of the
            // rows.
            PutSave(edit);
            open(*this);
            // Rows that raise a dialog by a direct call have not waited, so the game gets one step
            // before the screen is examined.
            Step();
            ASSERT_TRUE(IsVisible(shows));
            EXPECT_THAT(FindScreenFaults(), IsEmpty());
            EXPECT_THAT(TakeUnexpectedErrors(), IsEmpty());
        }
}

/// Only one close button shows: the panel's sign and close button lie under the coin drop's own, and the panel stays
/// open behind it.
TEST_P(Screens, TheCoinDropHidesTheEntertainmentPanelsCloseButton) {
    PutSave(saves::Early);
    Taps({"ButtonActivity", "GameGCMergeViewEntry"})(*this);
    ASSERT_TRUE(IsVisible("ActivityView/View"));
    // A node is covered when its overlap with one single node equals its whole rectangle. Two
    // nodes that each cover half would not do.
    const auto covered = [this](const Rect& under) {
        for (const char* path : {"GameGCMergeView", "GameGCMergeView/ButtonX", "GameGCMergeView/Title"})
            if (const Rect over = Canvas::ScreenRectOf(At(path)); over.Intersection(under) == under)
                return true;
        return false;
    };
    for (const char* path : {"ActivityView/View/ButtonX", "ActivityView/View/Title"})
        EXPECT_TRUE(covered(Canvas::ScreenRectOf(At(path)))) << path;
}

/// The sky stands still behind the tree, so that however far the tree pans, the view's edge cuts no cloud.
TEST_P(Screens, TheTreesCloudsLieInsideItsViewWhereverItPans) {
    PutSave(saves::Early);
    Tap("ButtonMyTree");
    const Rect view = Canvas::ScreenRectOf(At("MyTreeView/View/ScrollViewConversation/Viewport"));
    const Node& sky = At("MyTreeView/View/Sky");
    // With no clouds the loops below would check nothing and still pass.
    ASSERT_FALSE(sky.GetChildren().empty());
    // The first pan is zero and stands for the tree as it opens. The other two go opposite ways,
    // and the last starts from where the one before it ended.
    for (const Vec2 pan : {Vec2{}, Vec2{-700, 800}, Vec2{700, -800}}) {
        SCOPED_TRACE(testing::Message() << pan.x << ", " << pan.y);
        if (pan != Vec2{}) {
            const Vec2 was = Canvas::ScreenRectOf(At("MyTreeView/View/ScrollViewConversation/Viewport/Content")).min;
            Drag(view.Centre(), view.Centre() + pan);
            Wait(2);
            // The tree must really have moved, or the clouds would just be checked in the same
            // place again.
            ASSERT_NE(Canvas::ScreenRectOf(At("MyTreeView/View/ScrollViewConversation/Viewport/Content")).min, was);
        }
        for (const auto& cloud : sky.GetChildren()) {
            const Rect rect = Canvas::ScreenRectOf(*cloud);
            // The overlap equals the cloud's own rectangle when no part of the cloud lies outside
            // the view.
            EXPECT_EQ(view.Intersection(rect), rect) << cloud->GetName();
        }
    }
}

// The name of a case may hold just letters, digits and underscores. The sizes are therefore cast
// to int, which gives 1080x1920 with no decimal point.
INSTANTIATE_TEST_SUITE_P(Phones, Screens, testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}), [](const auto& size) {
    return std::to_string(int(size.param.x)) + "x" + std::to_string(int(size.param.y));
});

} // namespace
} // namespace velmora
