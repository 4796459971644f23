#include "scenes/panels/ActivityPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "scenes/kit/Kit.h"
#include "toolkit/behaviours/Turning.h"
#include "views/panels/ActivityView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kFooterHeight = 146;
constexpr float kEmblemSize = 360;
constexpr float kSwayDegrees = 3;

/// The frame hides the corners of the picture.
constexpr float kPictureInset = 24;

/// In the entry's footer, that far above the entry's lower edge.
Blueprint FooterLine(Blueprint label, float lift) {
    constexpr float kIndent = 16;
    return label.Aligned(Align::Start, Align::End).Margin({kIndent, 0, 0, lift});
}

Blueprint Poster(ViewType popup, std::string_view picture, std::string blurb) {
    const Blueprint window = Group("Window", {Picture("Picture", picture, Image::Fit::Cover).Fill()})
                                 .With<Mask>()
                                 .Fill()
                                 .Margin(kPictureInset);
    const Blueprint framed =
        Group("Framed", {window, Picture("Frame", "Ui/PictureFrame").Fill()}).Fill().Margin({0, 0, 0, kFooterHeight});
    return Group(NameOf(popup) + "Poster",
                 {framed, FooterLine(Label("Blurb", theme::Body.Colored(theme::FaintInk), std::move(blurb)), 4)})
        .Fill()
        .Hidden();
}

// The whole card is the button; "Enter" only says so.
Blueprint Entry() {
    const Blueprint posters =
        Group("Posters", {Poster(ViewType::GameBGMusicView, "Arcade/MusicPoster", "挑一首喜欢的曲子，边听边收菜"),
                          Poster(ViewType::GameGCMergeView, "Arcade/FairPoster", "投下萝卜币，每天都能赢金币")})
            .Fill();
    const Blueprint emblem =
        Icon("Background", {}, kEmblemSize).With<SmoothSwing>(kSwayDegrees).Margin({0, 0, 0, kFooterHeight});
    const Blueprint enter =
        Plate("Enter", "Textures/Buttons/Green", {24, 8, 24, 18}, {Label("Caption", theme::Action, "进入")})
            .Size(240, theme::ButtonHeight)
            .Aligned(Align::End, Align::End);
    return Card("Image", {posters, emblem, FooterLine(Label("Text", theme::Heading.Sized(52)), 60), enter})
        .With<Button>()
        .Padding({18, 18, 18, 26})
        .Grow()
        .Hidden();
}

/// Takes the place of the second entry until there is one.
Blueprint Teaser() {
    return Well("Teaser", Column{Icon("Icon", "Ui/Icons/Lock", 112),
                                 Label("Hint", theme::Body.Centred(), "继续培育成长树，这里会有新的玩法")})
        .Justified(Align::Centre)
        .Grow();
}

} // namespace

// The entries are so few that they share the panel's height.
Blueprint ActivityPanel() {
    const Blueprint list = ScrollList("Scroll View", Column{Entry()}).Then([](Node& node) {
        node.At("Viewport/Content").EditLayout().vertical = Align::Stretch;
    });
    return Group("ActivityView", {PanelView(Column{list, Teaser()})}).With<ActivityView>();
}

} // namespace velmora
