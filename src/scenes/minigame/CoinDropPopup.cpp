/*
 * Lays out the coin game's popup: the board at the top of the sheet, and a desk of readouts, plays
 * and start button beneath it. The heights add up from the board's size, so a larger board makes a
 * taller popup. The popup's root carries both the physics world and the view.
 */
#include "scenes/minigame/CoinDropPopup.h"

#include "platform/physics/Physics.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigame/Board.h"
#include "views/minigame/GameGCMergeView.h"

namespace velmora {
namespace {

using namespace kit;

/// The board fills the sheet from side to side, between the frame's borders.
constexpr float kSidePadding = (theme::PanelWidth - board::kSize.x) / 2;
constexpr Insets kPadding{kSidePadding, 92, kSidePadding, 40};
constexpr float kReadoutHeight = 132;
constexpr float kPlaysHeight = 146;
constexpr float kDeskHeight = kReadoutHeight + theme::Gap + kPlaysHeight;
// 132 of padding, 1180 of board, a gap of 16 and 294 of desk make 1622.
constexpr float kHeight = kPadding.Total().y + board::kSize.y + theme::Gap + kDeskHeight;

/// The desk under the board has two columns: the drop's value over the plays, and the winnings over the start button.
constexpr float kLeftWidth = 560;
constexpr float kRightWidth = board::kSize.x - theme::Gap - kLeftWidth;

// The caller sets the width. The value is the "Text" directly under the well, apart from the
// caption's "Name".
Blueprint Readout(std::string name, std::string_view icon, std::string caption) {
    const Blueprint heading =
        Group("Caption", Row{Icon("Icon", icon, 44), Label("Name", theme::Chalk.Sized(32), std::move(caption))}).Gap(8);
    return DarkWell(std::move(name), Column{heading, Label("Text", theme::Number.Colored(theme::Gold))})
        .Padding({16, 8})
        .Justified(Align::Centre)
        .Gap(2)
        .Height(kReadoutHeight);
}

Blueprint Desk() {
    const auto lowerLeft = [](Blueprint piece) { return piece.Height(kPlaysHeight).Aligned(Align::Start, Align::End); };
    // Moves the count clear of the ticket, since both lie in the same lower left cell.
    constexpr float kIndent = 108;
    const Blueprint video = PriceButton("Button", theme::skin::Video, "Art/Other/Video")
                                .Padding({12, 8, 12, 18})
                                .Width(210)
                                .Floating()
                                .Aligned(Align::End, Align::Centre)
                                .Margin(10);
    return Group("Gred0",
                 {Readout("Coin", "Arcade/Coin", "本次价值").Width(kLeftWidth).Aligned(Align::Start, Align::Start),
                  Readout("CoinSum", "Art/Common/GC", "今日收益").Width(kRightWidth).Aligned(Align::End, Align::Start),
                  lowerLeft(Well("Plays", Row{Icon("Icon", "Arcade/Ticket", 80), Spacer()}).Width(kLeftWidth)),
                  lowerLeft(Label("TextCount", theme::Heading.Wrapping(false)).Add(video))
                      .Width(kLeftWidth - kIndent)
                      .Margin({kIndent, 0, 0, 0})})
        .Height(kDeskHeight)
        .Aligned(Align::Stretch, Align::End);
}

} // namespace

Blueprint CoinDropPopup() {
    // From the popup's centre to the board's: (1622 - 1180) / 2 - 92 = 129, which puts the board's
    // upper edge right under the top padding. All three pieces must get this same value.
    const Vec2 centre{0, (kHeight - board::kSize.y) / 2 - kPadding.top};
    // It fills the corner that the desk leaves empty. It is a child of the popup itself, which
    // tells it from the video "Button" under "TextCount".
    const Blueprint start = SkinnedButton("Button", theme::skin::Confirm, {Label("Text", theme::Title, "开始")})
                                .Size(kRightWidth, kPlaysHeight)
                                .Aligned(Align::End, Align::End);
    // It opens over the entertainment panel.
    return PanelPopup("GameGCMergeView",
                      {board::PegBoard(centre), board::Slots(centre), board::Coin(centre), Desk(), start})
        .Padding(kPadding)
        .Height(kHeight)
        .With<PhysicsWorld>(board::kUnitsPerMetre, board::kGravity)
        .With<GameGCMergeView>();
}

} // namespace velmora
