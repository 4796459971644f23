/*
 * Builds the pieces that are looked at: groups, labels, pictures, plates, bars and windows. They
 * rest on each other: a Plate is a Group with an image behind it, and cards, wells, pills, frames
 * and signs are plates with their own sprite and padding. A window is a frame with a sign and a
 * close button, and popups and panels differ in how they place it. Each function returns a
 * Blueprint, so a caller can go on to replace a size, gap or margin set here.
 */
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scenes/kit/Kit.h"
#include "toolkit/MyResources.h"

namespace velmora::kit {
namespace {

/// How far the sign and the close button reach above a window's frame.
constexpr float kSignOverhang = 44;
// Keeps the sign of a panel from reaching above the room that the panel's top margin leaves.
static_assert(theme::PanelMargin.top > kSignOverhang);

// The sign is 116 high and raised by 44, so 72 of it lies on the frame. The top padding of 92
// starts the contents 20 below that. Sign and button are added after the contents and float, so
// they do not shift them.
Blueprint Window(std::string name, Contents contents, std::string title) {
    return Frame(std::move(name), std::move(contents))
        .Padding({40, 92, 40, 40})
        .Add(TitleSign(std::move(title)))
        .Add(CloseButton());
}

} // namespace

const Sprite* SpriteAt(std::string_view path) {
    // An empty path is a choice and not a mistake: it gives no sprite and no lookup.
    return path.empty() ? nullptr : MyResources::LoadSprite(std::string(path));
}

// Row, Column and Grid add no fields to Contents, so passing them by value as Contents loses
// nothing. Moving the children out leaves flow and columns to be read after it.
Blueprint Group(std::string name, Contents contents) {
    return Blueprint(std::move(name), std::move(contents.children))
        .Flowing(contents.flow, contents.columns)
        .Gap(theme::Gap);
}

Blueprint Spacer() {
    return Blueprint("Spacer").Grow();
}

Blueprint Label(std::string name, const TextStyle& style, std::string text) {
    return Blueprint(std::move(name)).With<Text>(style, std::move(text));
}

Blueprint Picture(std::string name, std::string_view sprite, Image::Fit fit, Color color) {
    return Blueprint(std::move(name)).With<Image>(SpriteAt(sprite), fit, color);
}

Blueprint Icon(std::string name, std::string_view sprite, float size) {
    return Picture(std::move(name), sprite).Size(size);
}

Blueprint Plate(std::string name, std::string_view sprite, Insets padding, Contents contents) {
    return Group(std::move(name), std::move(contents)).With<Image>(SpriteAt(sprite)).Padding(padding);
}

Blueprint Card(std::string name, Contents contents) {
    return Plate(std::move(name), "Ui/Card", {24, 18, 24, 24}, std::move(contents));
}

Blueprint Well(std::string name, Contents contents) {
    return Plate(std::move(name), "Ui/WellLight", {20, 16}, std::move(contents));
}

Blueprint DarkWell(std::string name, Contents contents) {
    return Plate(std::move(name), "Ui/WellDark", {24, 18}, std::move(contents));
}

Blueprint Pill(std::string name, Contents contents) {
    return Plate(std::move(name), "Ui/Pill", {20, 6}, std::move(contents)).MinSize(64, 52).Gap(8);
}

Blueprint Tag(std::string name) {
    return Pill(std::move(name), {Label("Text", theme::Badge)}).Aligned(Align::Centre, Align::Centre);
}

Blueprint SectionHeading(std::string name, std::string text, Color color) {
    // Both rules grow, so they share what the label leaves and keep it in the middle.
    const Blueprint rule =
        Picture("Rule", "Ui/White", Image::Fit::Stretch, theme::FaintInk.WithAlpha(0.3f)).Height(4).Grow();
    const Blueprint label = Label("Text", theme::Action.Sized(36).Colored(color), std::move(text));
    return Group(std::move(name), Row{rule, label, rule}).Margin({24, 2, 24, -4});
}

Blueprint Amount(std::string name, std::string_view icon, const TextStyle& style) {
    // The icon follows the text's size: a style of 36 gives an icon of 50.4.
    return Group(std::move(name), Row{Icon("Image", icon, style.size * 1.4f), Label("Text", style)}).Gap(8);
}

Blueprint IconWithCaption(std::string name, std::string_view icon, std::string caption) {
    const TextStyle style = theme::Heading.Sized(Text::kMinSize).Centred();
    return Group(std::move(name), Column{Icon("Image", icon, 112), Label("Text", style, std::move(caption))}).Gap(2);
}

Blueprint ProgressBar(std::string name, std::string_view fill, Contents over) {
    // The fill goes in ahead of the given children so that they lie on it. It starts at the left
    // with no width, and its margin of 5 leaves it 42 high in a bar of 52.
    over.children.insert(over.children.begin(), Picture("Fill", "Ui/Fill" + std::string(fill))
                                                    .Floating()
                                                    .Aligned(Align::Start, Align::Stretch)
                                                    .Margin(5)
                                                    .Width(0));
    return Plate(std::move(name), "Ui/Pill", {12, 0}, std::move(over)).With<Slider>().Height(52);
}

Blueprint RedDot() {
    // Floats over the corner, 2 to the right and 4 up. Callers with another shape move it with At.
    return Icon("RedDot", "Ui/RedDot", 40).Floating().Aligned(Align::End, Align::Start).At(2, 4).Hidden();
}

Blueprint EdgeGlow() {
    // The negative margin lets the glow reach 14 past its parent on every side.
    return Picture("EdgeGlow", "Ui/Glow").Floating().Fill().Margin(-14).Hidden();
}

Blueprint Frame(std::string name, Contents contents) {
    return Plate(std::move(name), "Ui/Panel", 48, std::move(contents)).With<Widget>();
}

Blueprint TitleSign(std::string title) {
    // The sign widens with a long title and is at least 460 wide. The side padding keeps the text
    // off the ends of the banner.
    return Plate("Title", "Ui/Banner", {96, 0, 96, 12}, {Label("Text", theme::Title, std::move(title))})
        .With<Widget>()
        .Floating()
        .Aligned(Align::Centre, Align::Start)
        .Height(116)
        .MinSize(460, 0)
        .At(0, kSignOverhang);
}

Blueprint Popup(std::string name, Contents contents, std::string title) {
    return Window(std::move(name), std::move(contents), std::move(title)).Width(theme::PopupWidth);
}

Blueprint PanelView(Contents contents, std::string title) {
    // The name is fixed, so a view can find any panel's sheet as "View".
    return Window("View", std::move(contents), std::move(title)).Fill().Margin(theme::PanelMargin).Hidden();
}

Blueprint PanelPopup(std::string name, Contents contents, std::string title) {
    const Insets margin = theme::PanelMargin;
    // The top and side margins are those that a PanelView gets, with the height of the top bar
    // added because PanelRoom keeps a panel that far down. So the two frames meet at the top and
    // the sides, while the bottom is left to the contents.
    return Window(std::move(name), std::move(contents), std::move(title))
        .Aligned(Align::Stretch, Align::Start)
        .Margin({margin.left, theme::TopBarHeight + margin.top, margin.right, 0});
}

} // namespace velmora::kit
