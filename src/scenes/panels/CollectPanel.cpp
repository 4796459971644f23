/*
 * Builds the panel where crops are sold: a market picture on top, then the countdown and its road,
 * the price board, and a card for each of two tracks. Nearly everything is placed by its height
 * above the sheet's bottom, through Band and OnTrack, and those heights are a chain in which each
 * builds on the one below. Texts, levels and buttons are layers apart from the cards they belong
 * to, and line up with them only because both use the same constants.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FarmPanels.h"
#include "views/panels/CollectView.h"

namespace velmora {
namespace {

using namespace kit;

// The view wants the tracks' texts and buttons in groups of their own, so these lie over the two cards as layers. Each
// layer is measured from the bottom of the sheet.
constexpr float kSheetWidth = 984;
// Two cards of 484 with a gap of 16 between them fill the 984.
constexpr float kTrackWidth = (kSheetWidth - theme::Gap) / 2;
constexpr float kTrackInset = 20;
constexpr float kButtonsFrom = 24;
constexpr float kButtonHeight = 140;
// From here each strip starts where the one below ends, plus a small gap: effect at 170, head at
// 232, card's top at 322. Changing one height moves all that lies above it.
constexpr float kEffectFrom = kButtonsFrom + kButtonHeight + 6;
constexpr float kEffectHeight = 58;
constexpr float kHeadFrom = kEffectFrom + kEffectHeight + 4;
constexpr float kHeadHeight = 76;
constexpr float kTrackHeight = kHeadFrom + kHeadHeight + 14;

constexpr float kPriceHeight = 68;
constexpr float kBoardPadding = 14;
constexpr float kBoardHeight = 3 * kPriceHeight + 2 * kBoardPadding;
constexpr float kNoteHeight = 60;
// The strip of 60 left between the cards and the board holds "Text7".
constexpr float kBoardFrom = kTrackHeight + kNoteHeight;
constexpr float kRoadFrom = kBoardFrom + kBoardHeight + 20;
constexpr float kRoadHeight = 60;
constexpr float kCountdownWidth = 184;
// 718 with the present measures. The market gets whatever height the sheet has above that.
constexpr float kMarketFrom = kRoadFrom + kRoadHeight + 24;

struct TrackLook {
    Align side;
    const char* name;
    const char* icon;
    Color color;
};

constexpr TrackLook kSale{Align::Start, "售卖", "Field/Scenery/Crate", Color::Hex(0xffc98a)};
constexpr TrackLook kTime{Align::End, "速度", "Ui/Icons/Clock", Color::Hex(0xa9dcf5)};

/// Across the sheet, that far above its bottom.
Blueprint Band(Blueprint piece, float from, float height, float inset = 0) {
    // The bottom margin is what lifts the piece, so a caller that sets the margin again must
    // repeat `from`.
    return piece.Aligned(Align::Stretch, Align::End).Height(height).Margin({inset, 0, inset, from});
}

/// Likewise, across the card of one track.
Blueprint OnTrack(const TrackLook& track, Blueprint piece, float from, float height, float inset = kTrackInset) {
    // Replaces the stretching that Band has just set with one side and a fixed width. The inset
    // stays as the margin on both sides: with 20, a piece is 444 wide and centred on its card.
    return Band(std::move(piece), from, height, inset).Aligned(track.side, Align::End).Width(kTrackWidth - 2 * inset);
}

Blueprint Market() {
    const Blueprint view = Group("View", {Picture("Square", "Ui/Market/Square", Image::Fit::Cover).Fill(),
                                          Picture("Stall", "Ui/Market/Stall").Fill().Margin({30, 64, 30, 8})})
                               .With<Mask>()
                               .Fill();
    // The window frame lies outside the masked view, so the mask does not cut it where it reaches
    // 2 units past the edges.
    return Group("Market", {view, Picture("Window", "Ui/Tree/Window").Floating().Fill().Margin(-2)})
        .Fill()
        .Margin({0, 0, 0, kMarketFrom});
}

// The number is written on the pill itself, so "Text" is both picture and text.
Blueprint Countdown() {
    return Band(Picture("Text", "Ui/Pill").With<Text>(theme::Number), kRoadFrom, kRoadHeight)
        .Aligned(Align::Start, Align::End)
        .Width(kCountdownWidth);
}

/// A cart takes the crops to the coins, and arrives as the countdown ends.
Blueprint Road() {
    // The bar ends 44 short of the sheet's edge, which leaves room for the coins to stick out by
    // 40.
    const Blueprint coins = Icon("Goal", "Art/Common/GC", 84).Floating().Aligned(Align::End, Align::Centre).At(40, 0);
    const Blueprint cart = Icon("Handle", "Ui/Market/Cart", 104).Floating();
    return Band(ProgressBar("Progress", "Green", {coins, cart}), kRoadFrom, kRoadHeight)
        .Margin({kCountdownWidth + 44, 0, 44, kRoadFrom});
}

Blueprint PriceLine(std::string name, std::string_view crop, int linesBelow) {
    // The icon hangs to the left of its label, from 30 to 92 across the sheet, while the text
    // starts at 108.
    const Blueprint icon = Icon("Image", crop, 62).Floating().Aligned(Align::Start, Align::Centre).At(-78, 0);
    // Counted from the bottom line, as all heights are: 396, 464 and 532 for 0, 1 and 2 lines
    // below. The top line ends at 600, which leaves the board's padding of 14 above it.
    const float from = kBoardFrom + kBoardPadding + linesBelow * kPriceHeight;
    return Band(Label(std::move(name), theme::Chalk.Wrapping(false)).Add(icon), from, kPriceHeight)
        .Margin({108, 0, 24, from});
}

Blueprint Texts() {
    const TextStyle effect = theme::Body.Centred().Wrapping(false);
    return Group("Gred", {Label("Text1", theme::Badge.Sized(36)).Aligned(Align::Stretch, Align::Start).Margin(20),
                          OnTrack(kSale, Label("Text2", effect), kEffectFrom, kEffectHeight),
                          PriceLine("Text3", "Art/Common/10001", 2), PriceLine("Text4", "Art/Common/10002", 1),
                          PriceLine("Text5", "Art/Common/10003", 0),
                          OnTrack(kTime, Label("Text6", effect), kEffectFrom, kEffectHeight),
                          Band(Label("Text7", theme::Small.Centred()), kTrackHeight, kNoteHeight)})
        .Fill();
}

Blueprint TrackCard(std::string name, const TrackLook& track) {
    const Blueprint head = Group("Head", Row{Icon("Image", track.icon, 68), Label("Text", theme::Heading, track.name)})
                               .With<Image>(SpriteAt("Ui/Rounded"), Image::Fit::Auto, track.color)
                               .Padding({14, 0})
                               .Gap(10)
                               .Justified(Align::Start);
    // With no padding and standing on the sheet's bottom, the card measures heights from the same
    // line as the sheet. That is why kHeadFrom fits both the head in here and the level laid over
    // it.
    return OnTrack(track, Card(std::move(name), {Band(head, kHeadFrom, kHeadHeight, 14)}).Padding(0), 0, kTrackHeight,
                   0);
}

Blueprint Level(std::string name, const TrackLook& track) {
    const TextStyle style = theme::Heading.Sized(36).Aligned(TextAlign::Right).Wrapping(false);
    // An inset of 34 ends the level 20 units inside the coloured head, whose own inset is 14.
    return OnTrack(track, Label(std::move(name), style), kHeadFrom, kHeadHeight, 34);
}

Blueprint MaxButton(std::string name) {
    // "Text" stays empty here; the caption says that the track is at its highest level. The button
    // cannot be pressed.
    return SkinnedButton(std::move(name), theme::skin::Plain,
                         {Label("Text", theme::Badge), Label("Caption", theme::Action, "已满级")})
        .Then([](Node& node) { node.At<Button>().SetInteractable(false); });
}

// Each track's four buttons lie on the same spot and start hidden, so showing two at once would
// put one over the other. The second track's names end in "2", as in "ButtonGC2".
Blueprint Buttons() {
    Blueprint buttons = Group("Buttons").Fill();
    for (const auto& [track, suffix] : {std::pair{kSale, ""}, {kTime, "2"}}) {
        // The suffix is copied into a std::string because two plain C strings cannot be joined
        // with +.
        const auto named = [suffix = std::string(suffix)](const char* name) { return name + suffix; };
        for (const Blueprint& button :
             {CaptionedPriceButton(named("ButtonGC"), theme::skin::Confirm, "Art/Common/GC"),
              CaptionedPriceButton(named("ButtonGI"), theme::skin::Premium, "Art/Common/GI"),
              CaptionedPriceButton(named("ButtonAD"), theme::skin::Video, "Art/Other/Video", "看视频"),
              MaxButton(named("ButtonMax"))})
            buttons.Add(OnTrack(track, button, kButtonsFrom, kButtonHeight).Hidden());
    }
    return buttons;
}

} // namespace

// Later pieces lie over earlier ones, so the board and the cards have to come before the levels,
// texts and buttons that are laid on them.
Blueprint CollectPanel() {
    const Contents sheet{Market(),
                         Road(),
                         Countdown(),
                         Band(DarkWell("Board", {}), kBoardFrom, kBoardHeight),
                         TrackCard("Sale", kSale),
                         TrackCard("Time", kTime),
                         Level("Lv1", kSale),
                         Level("Lv2", kTime),
                         Texts(),
                         Buttons()};
    return Group("CollectView", {PanelView(sheet)}).With<CollectView>();
}

} // namespace velmora
