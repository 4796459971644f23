/*
 * Builds the achievement panel: a count, a list of achievement rows, and a list of farm statistics
 * below it. Each row hands its own nodes to an AchievementItem, while the statistics have one
 * hidden line as their pattern. Node names serve as lookup paths, so renaming or regrouping a
 * piece means changing the paths too.
 */
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FarmPanels.h"
#include "views/panels/AchievementItem.h"
#include "views/panels/AchievementView.h"

namespace velmora {
namespace {

using namespace kit;

// The list is told this height in advance. The card's padding takes 28 of it, which leaves 156 for
// buttons 136 high.
constexpr float kRowHeight = 184;
constexpr float kClaimWidth = 132;
constexpr float kLineHeight = 68;
// If 1700 units are left to share, the achievements get 1200 and the statistics 500.
constexpr float kListShare = 2.4f; ///< Of the room, against 1 for the statistics.

Blueprint ClaimButton(std::string name, std::string_view skin, std::string_view icon, std::string caption) {
    return SkinnedButton(std::move(name), skin,
                         Column{Icon("Image", icon, 60), Label("Text", theme::Badge.Sized(34), std::move(caption))})
        .Padding({8, 8, 8, 16})
        .Gap(0)
        .Size(kClaimWidth, 136);
}

// Takes the width that the icon, the two buttons, the gaps and the padding leave: the row's less
// 124 + 264 + 36 + 36 = 460. Its texts do not wrap, so a long one cannot add a line and outgrow
// the row.
Blueprint Progress() {
    const TextStyle reward = theme::Heading.Sized(Text::kMinSize).Colored(theme::Leaf).Wrapping(false);
    return Group("Progress",
                 Column{Group("Head", Row{Label("Name", theme::Heading.Sized(38).Wrapping(false)), Spacer(),
                                          Label("Desc2", reward)})
                            .Gap(4),
                        Label("Desc1", theme::Small.Wrapping(false)),
                        ProgressBar("Bar", "Gold", {Label("BarText", theme::Badge)}).Height(48).Margin({0, 6, 0, 0})})
        .Gap(0)
        .Grow();
}

Blueprint AchievementRow() {
    return Card("Item", Row{Icon("ItemIcon", {}, 124), Progress(),
                            ClaimButton("Button", theme::skin::Confirm, "Ui/Icons/Gift", "领取").Add(RedDot()),
                            ClaimButton("ButtonAD", theme::skin::Video, "Art/Other/Video", "双倍")})
        .Padding({14, 10, 22, 18})
        .Gap(12)
        .Then([](Node& node) {
            // Runs on the built node, so the pointers lead to that row's own children and hold
            // only as long as those exist.
            AchievementItem& item = node.Add<AchievementItem>();
            item.m_ButtonTr = &node.At("Button");
            item.m_ButtonADTr = &node.At("ButtonAD");
            item.ItemIcon = &node.At<Image>("ItemIcon");
            item.Name = &node.At<Text>("Progress/Head/Name");
            item.Desc1 = &node.At<Text>("Progress/Desc1");
            item.Desc2 = &node.At<Text>("Progress/Head/Desc2");
            item.Bar = &node.At<Slider>("Progress/Bar");
            item.BarText = &node.At<Text>("Progress/Bar/BarText");
        });
}

// Hidden, as it is a pattern and has neither icon nor text yet. Its height is a minimum, so a text
// that wraps can make the line taller.
Blueprint StatisticLine() {
    // Floating, so it takes no place in the row and lies along the line's lower edge.
    const Blueprint rule = Picture("Rule", "Ui/White", Image::Fit::Stretch, theme::FaintInk.WithAlpha(0.18f))
                               .Floating()
                               .Aligned(Align::Stretch, Align::End)
                               .Height(2);
    return Group("Item", Row{Icon("Image", {}, 56), Label("Text", theme::Body.Sized(34)).Grow(), rule})
        .Padding({4, 4})
        .MinSize(0, kLineHeight)
        .Hidden();
}

/// It keeps the first row's buttons below the toasts that claiming brings.
Blueprint ClaimedCount() {
    // Pill and number share the node "Num"; the trophy floats over the left end and does not push
    // the number aside.
    return Picture("Num", "Ui/Pill")
        .With<Text>(theme::Number)
        .Add(Icon("Image", "Ui/Icons/Trophy", 76).Floating().Aligned(Align::Start, Align::Centre).At(-36, 2))
        .Size(220, 56)
        .Margin({0, 0, 0, 6})
        .Aligned(Align::Centre, Align::Centre);
}

} // namespace

Blueprint AchievementPanel() {
    const Column sheet{
        ClaimedCount(), RecycledRows("Vertical Scroll View", kRowHeight, AchievementRow()).Grow(kListShare),
        SectionHeading("Statistics", "农场统计", theme::Gold),
        ScrollList("Scroll View", Column{StatisticLine()}, 0).With<Image>(SpriteAt("Ui/WellLight")).Padding({24, 10})};
    return Group("AchievementView", {PanelView(sheet).Gap(12)}).With<AchievementView>();
}

} // namespace velmora
