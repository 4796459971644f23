/*
 * Builds two kinds of boost popup from a description of the boost. TimedBoostPopup stacks four
 * node rows over the two ways to pay; DailyBoostPopup shows a talent card, a grid of prize cells
 * and a third button for another draw. Both are named after the boost's view and hand the boost on
 * to the view class they carry. In a cell, the "EdgeGlow" node is the shared state: while it is
 * off, GreyUnlessWon tints the prize's icon.
 */
#include "scenes/popups/BoostPopups.h"

#include "platform/render/Painter.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "toolkit/text/Format.h"
#include "views/popups/DailyBoostView.h"
#include "views/popups/UTBaseView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kSectionGap = 22;
constexpr float kEmblemSize = 128;
constexpr float kPrizeSize = 112;
constexpr float kLevelWidth = 180;

/// The ways to pay, side by side and equally wide.
Blueprint Buttons(std::string adCaption) {
    return Group(
        "Buttons",
        Row{CaptionedPriceButton("ButtonAD", theme::skin::Video, "Art/Other/Video", std::move(adCaption)).Grow(),
            CaptionedPriceButton("ButtonGI", theme::skin::Premium, "Art/Common/GI").Grow()});
}

// Returns bare contents, so that the caller picks the frame: a card for the first row, wells for
// the others.
Contents NodeRow(float iconSize, const TextStyle& style) {
    return Row{Icon("Icon", {}, iconSize), Label("Desc", style).Grow(), Tag("Lv").MinSize(kLevelWidth, 52)};
}

/// Greys its node out while the "EdgeGlow" beside it is off.
class GreyUnlessWon : public Graphic {
    static constexpr Color kGrey = Color::Hex(0xb8ab9c, 0.55f);

    // Looks the glow up through the parent each time, so turning "EdgeGlow" on or off is enough
    // and no colour has to be put back. The node must have a sibling of that name, as it has in
    // Cell.
    void Prepare(Painter& painter) const override {
        if (!GetNode().GetParent()->At("EdgeGlow").IsActive())
            painter.Tint(kGrey);
    }
};

struct CellLooks {
    std::string icon;
    std::string caption;
};

/// A hollow that fills with gold, and gets a tick, when its prize is won.
Blueprint Cell(int number, const CellLooks& looks) {
    // Floating, so the gold, the rim and the tick take no room in the column, and the cell keeps
    // its size when they appear.
    const Blueprint won =
        Group("EdgeGlow",
              {Picture("Gold", "Ui/Rounded", Image::Fit::Auto, Color::Hex(0xffe98f)).Fill(),
               Picture("Rim", "Ui/Glow").Fill().Margin(-14),
               Icon("Tick", "Textures/8/CheckGreen", 56).Floating().Aligned(Align::End, Align::Start).At(10, 14)})
            .Floating()
            .Fill()
            .Hidden();
    return Well(Format("Item{0}", number),
                Column{won, Icon("Image", looks.icon, kPrizeSize).With<GreyUnlessWon>(),
                       Label("Name", theme::Heading.Sized(Text::kMinSize).Centred().Wrapping(false), looks.caption),
                       Tag("Num").Padding({14, 6})})
        .Padding({4, 16})
        .Gap(4);
}

// The position in the list matters: Cells adds it to the boost's first cell number to name the
// node.
std::vector<CellLooks> LooksOf(ViewType view) {
    switch (view) {
    case ViewType::DiceView:
        return {{"Ui/Icons/Die1", "一点"}, {"Ui/Icons/Die2", "二点"}, {"Ui/Icons/Die3", "三点"},
                {"Ui/Icons/Die4", "四点"}, {"Ui/Icons/Die5", "五点"}, {"Ui/Icons/Die6", "六点"}};
    case ViewType::EnergyView:
        return {{"Ui/Icons/Drink0", "啤酒"},
                {"Ui/Icons/Drink1", "咖啡"},
                {"Ui/Icons/Drink2", "红酒"},
                {"Ui/Icons/Drink3", "红茶"},
                {"Ui/Icons/Drink4", "葡萄酒"}};
    // Any view other than the two above gets these three cells.
    default:
        return {{"Ui/Icons/Flower", "今日许愿"}, {"Ui/Icons/FlowerAD", "广告加成"}, {"Ui/Icons/FlowerGI", "金砖加成"}};
    }
}

Blueprint Cells(const DailyBoost& boost) {
    constexpr int kMostInARow = 5;
    const std::vector<CellLooks> cells = LooksOf(boost.view);
    const int count = static_cast<int>(cells.size());
    // Up to five cells share one row; more are split over two. Six dice give 6 / 2 = 3 columns.
    // The division rounds down, so an odd count such as 7 would give 3 columns and a third row.
    Blueprint grid = Group("Grid", Grid(count <= kMostInARow ? count : count / 2)).Gap(18);
    for (int i = 0; i < count; ++i)
        grid.Add(Cell(boost.firstCell + i, cells[i]));
    return grid;
}

// The emblem floats 20 from the left edge and ends at 148; the padding of 128 + 40 = 168 starts
// the texts 20 after it.
Blueprint TalentCard() {
    return Card("Icon", Column{Icon("Icon", {}, kEmblemSize).Floating().Aligned(Align::Start, Align::Centre).At(20, 2),
                               Label("Name", theme::Heading), Label("Desc", theme::Body.Sized(Text::kMinSize)),
                               Tag("Lv").Floating().Aligned(Align::End, Align::Start).At(-20, -18)})
        .Padding({kEmblemSize + 40, 16, 20, 24})
        .Gap(6);
}

} // namespace

Blueprint TimedBoostPopup(const TimedBoost& boost) {
    // The first row stands out by its card, larger icon and heading style; the other three are
    // plain wells.
    Blueprint rows = Group("Grid", Column{Card("Item1", NodeRow(kEmblemSize, theme::Heading.Sized(36)))}).Gap(12);
    for (const char* name : {"Item2", "Item3", "Item4"})
        rows.Add(Well(name, NodeRow(104, theme::Body)).Padding({24, 16}));
    return Popup(NameOf(boost.view), Column{rows, Buttons("免费开启")}).Gap(kSectionGap).With<UTBaseView>(boost);
}

Blueprint DailyBoostPopup(const DailyBoost& boost) {
    // Joins the two buttons that Buttons makes and grows as they do, so the daily popup has three
    // side by side.
    const Blueprint redraw =
        SkinnedButton("ButtonGC", theme::skin::Confirm,
                      Column{Amount("Reward", "Art/Common/GC"), Label("Text", theme::Badge, "重新许愿")})
            .Gap(2)
            .MinSize(0, 140)
            .Grow();
    return Popup(NameOf(boost.view),
                 Column{TalentCard(), Cells(boost), Label("Desc", theme::Body.Sized(Text::kMinSize)).Margin({16, 0}),
                        Buttons("免费").Add(redraw)})
        .Gap(kSectionGap)
        .With<DailyBoostView>(boost);
}

} // namespace velmora
