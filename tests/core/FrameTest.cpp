/*
 * Drives panels and tip dialogs by shows, taps and passing seconds, then checks what ends up
 * visible, answered or paid. The panel test spawns a small frame of its own, while the other two
 * work on the tips tree that ScreenTest puts into the main scene.
 */
#include "core/ScreenTest.h"
#include "core/frame/BaseControl.h"
#include "core/frame/Panel.h"
#include "core/frame/TipsControl.h"

namespace velmora {
namespace {

using namespace testing;
using FrameTest = ScreenTest;

// Counts the two hooks, so that building once can be told apart from refreshing.
struct CountingPanel : Panel {
    void Init() override { ++builds; }
    void SetData() override { ++refreshes; }

    int builds = 0;
    int refreshes = 0;
};

TEST_F(FrameTest, PanelsToggleAndShutEachOtherOut) {
    Blueprint blueprint("Frame");
    for (const char* name : {"MyTreeView", "ActivityView"})
        blueprint.Add(Blueprint(name, {Blueprint("View")}).With<CountingPanel>());
    Node& node = Spawn(blueprint.With<BaseControl>());
    const auto& tree = node.At<CountingPanel>("MyTreeView");
    const auto& activity = node.At<CountingPanel>("ActivityView");
    const auto toggle = [&](ViewType type) {
        BaseControl::Instance->Show(type);
        return std::pair(tree.IsShown(), activity.IsShown());
    };

    EXPECT_THAT(toggle(ViewType::MyTreeView), Pair(true, false));
    EXPECT_THAT(toggle(ViewType::ActivityView), Pair(false, true));
    EXPECT_THAT(toggle(ViewType::ActivityView), Pair(false, true));
    // No node here belongs to GemView, and asking for it leaves the open panel alone.
    EXPECT_THAT(toggle(ViewType::GemView), Pair(false, true));
    EXPECT_THAT(toggle(ViewType::MyTreeView), Pair(true, false));
    // A second MyTreeView request closes its panel, whereas ActivityView stayed open above.
    EXPECT_THAT(toggle(ViewType::MyTreeView), Pair(false, false));
    EXPECT_EQ(activity.builds, 1);
    EXPECT_EQ(activity.refreshes, 2);
}

TEST_F(FrameTest, ToastsCycleThroughFiveSlotsAndCountThemselvesDown) {
    const auto& tips = Tip("").GetChildren();
    // Toasts are appended behind the nodes of the layout, so the first toast has this index.
    const std::size_t fixed = tips.size();
    std::vector<float> heights;
    // Seven calls give six toasts, as an amount of 0 shows none. The sixth wraps round to height
    // 0.
    for (int val = 0; val <= 6; ++val)
        Toast(RewardType::GI, val);
    for (std::size_t i = fixed; i < tips.size(); ++i)
        heights.push_back(tips[i]->At("View").GetAnchoredPosition().y);
    EXPECT_THAT(heights, ElementsAre(0, -50, -100, -150, -200, 0));

    // The new name lets a path reach this one toast.
    tips.back()->SetName("Last");
    // With 1s left after 2.1 seconds and the toast gone after 3.1, a toast lives about three
    // seconds.
    RunSeconds(2.1);
    EXPECT_EQ(TextOf("Last/View/Name") + TextOf("Last/View/Desc"), "金砖数量:6");
    EXPECT_EQ(TextOf("Last/View/Buttons/Button/Text"), "确认 1s");
    RunSeconds(1);
    EXPECT_EQ(tips.size(), fixed);
}

TEST_F(FrameTest, DialogsAnswerOnlyWhenTheyShould) {
    int answers = 0;
    const auto answer = [&](auto...) { ++answers; };
    TipsControl& tips = *TipsControl::Instance;

    tips.ShowConfirm("?", "yes", "no", answer);
    Tap("ButtonBG");
    Saved().GI = 3;
    // The price of 2.7 is cut to 2. The first tap takes 3 bricks down to 1, and the second cannot
    // pay and gets no answer.
    for (int twice = 0; twice < 2; ++twice) {
        tips.ShowConfirmAD("?", answer, ADType::AD_MyTree, 0, 2.7);
        Tap("ConfirmAD/Buttons/ButtonConfirm");
    }
    EXPECT_EQ(Player().GetGI(), 1);
    EXPECT_EQ(answers, 1);

    // Two taps are too few and three are enough, so the five taps add one answer.
    for (const int taps : {2, 3}) {
        tips.ShowPopupDel(answer);
        for (int i = 0; i < taps; ++i)
            Tap("PopupDel/View/Buttons/ButtonConfirm");
    }
    EXPECT_EQ(answers, 2);
}

} // namespace
} // namespace velmora
