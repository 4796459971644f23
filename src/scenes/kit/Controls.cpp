/*
 * Builds the pieces that the player operates: buttons, toggles, sliders, text fields and things
 * that scroll. Buttons with a skin are made by SkinnedButton, and the text and price buttons
 * differ just in what they put inside. What scrolls is made by Scroller, which puts the content in
 * a masked viewport. Views find the parts by the names given here, such as "Text", "Reward/Text"
 * or "Viewport/Content".
 */
#include "platform/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/kit/Kit.h"

namespace velmora::kit {
namespace {

// The bottom padding is 10 more than the top, so centred contents sit 5 above the middle.
constexpr Insets kButtonPadding{24, 8, 24, 18};
constexpr std::size_t kMaxTypedLength = 64;

std::string SkinPath(std::string_view skin) {
    return "Textures/Buttons/" + std::string(skin);
}

// The mask and the scrolling are on separate nodes, so a piece can be added to the scroller
// without being clipped.
Blueprint Viewport(Blueprint content) {
    return Group("Viewport", {std::move(content)}).With<Mask>().AsViewport().Fill();
}

Blueprint Scroller(std::string name, ScrollView::Axes axes, Blueprint content) {
    return Group(std::move(name), {Viewport(std::move(content))}).With<ScrollView>(axes).Grow();
}

} // namespace

Blueprint SkinnedButton(std::string name, std::string_view skin, Contents contents) {
    // The pressed picture is sought in Assets directly, while SpriteAt, used for the others, logs
    // a path that has no sprite. The disabled picture is the same for all skins.
    const Sprite* pressed = Assets::Get().FindSprite(SkinPath(skin) + "Down");
    const Sprite* disabled = SpriteAt(SkinPath("Inactive"));
    return Group(std::move(name), std::move(contents))
        .Then([pressed, disabled](Node& node) {
            Button& button = node.Add<Button>();
            button.m_PressedSprite = pressed;
            button.m_DisabledSprite = disabled;
        })
        .With<Image>(SpriteAt(SkinPath(skin)))
        .Padding(kButtonPadding)
        .MinSize(theme::ButtonHeight, theme::ButtonHeight)
        .Justified(Align::Centre);
}

Blueprint TextButton(std::string name, std::string_view skin, std::string text) {
    // The comparison is by characters, as skin is a string view. The plain skin gets a heading
    // that stays on one line, the others the action style.
    const TextStyle style = skin == theme::skin::Plain ? theme::Heading.Centred().Wrapping(false) : theme::Action;
    return SkinnedButton(std::move(name), skin, {Label("Text", style, std::move(text))});
}

Blueprint PriceButton(std::string name, std::string_view skin, std::string_view currency) {
    return SkinnedButton(std::move(name), skin, {Amount("Reward", currency)});
}

Blueprint CaptionedPriceButton(std::string name, std::string_view skin, std::string_view currency, std::string price) {
    // Written out in place of Amount, which cannot take a starting text. There are two nodes
    // called "Text": "Reward/Text" is the price, and the one straight under the button is the
    // caption.
    const Blueprint reward =
        Group("Reward", Row{Icon("Image", currency, 56), Label("Text", theme::Action, std::move(price))}).Gap(8);
    return SkinnedButton(std::move(name), skin, Column{reward, Label("Text", theme::Badge)}).Gap(2).MinSize(0, 140);
}

Blueprint CloseButton(std::string name) {
    return Icon(std::move(name), "Ui/RoundClose", 100)
        .With<Button>()
        .Floating()
        .Aligned(Align::End, Align::Start)
        .At(-6, 30);
}

Blueprint Switch(std::string name) {
    // "ToggleOff" starts hidden, so the switch shows as on until a view changes it. There is no
    // Toggle here, so pressing it does not swap the pictures by itself.
    return Group(std::move(name),
                 {Picture("ToggleOn", "Ui/SwitchOn").Fill(), Picture("ToggleOff", "Ui/SwitchOff").Fill().Hidden()})
        .With<Button>()
        .Size(160, 84);
}

Blueprint RadioButton(std::string name, std::string text) {
    // The plate keeps the off picture, and the hidden "Checkmark" covers all of it in green once
    // shown. It comes before the label so that the text stays on top.
    return Plate(std::move(name), SkinPath("ToggleOff"), kButtonPadding,
                 {Picture("Checkmark", SkinPath("Green")).Floating().Fill().Hidden(),
                  Label("Text", theme::Number, std::move(text))})
        .With<Toggle>()
        .MinSize(150, 100);
}

Blueprint RadioGroup(std::string name, Contents buttons) {
    return Group(std::move(name), std::move(buttons)).With<ToggleGroup>();
}

Blueprint SideBar(std::string name, Align side, Contents buttons) {
    return Group(std::move(name), std::move(buttons))
        .Flowing(Flow::Column)
        .Aligned(side, Align::Start)
        .Margin({10, theme::TopBarHeight + 90, 10, 0})
        .Width(theme::SideBarWidth + 4);
}

Blueprint SideButton(std::string name, std::string_view icon) {
    const auto onDisc = [](Blueprint picture, float top) {
        return picture.Aligned(Align::Centre, Align::Start).Margin({0, top, 0, 0});
    };
    // The disc is 116 high in a button of 140, which leaves 24 below it for the label.
    return Group(std::move(name), {onDisc(Icon("Disc", "Ui/RoundKnob", 116), 0), onDisc(Icon("Image", icon, 88), 10),
                                   Label("Text", theme::Badge).Aligned(Align::Stretch, Align::End), RedDot().At(-6, 0)})
        .With<Button>()
        .Height(140);
}

Blueprint SliderBar(std::string name, int steps) {
    // The grip is what sets this apart from a plain ProgressBar. At 80 the handle stands out 14
    // above and below the bar's 52.
    return ProgressBar(std::move(name), "Green", {Icon("Handle", "Ui/RoundKnob", 80).Floating()})
        .With<SliderGrip>(steps)
        .Margin({36, 0});
}

Blueprint TextField(std::string name, std::string placeholder, Contents trailing) {
    TextStyle typed = theme::Body.Wrapping(false);
    // What the player types is shown as it is, and not read as markup.
    typed.rich = false;
    Row row{Label("Text", typed), Label("Composition", typed.Colored(theme::Leaf)),
            Picture("Caret", "Ui/White", Image::Fit::Stretch, theme::Ink).Size(4, 48),
            Label("Placeholder", typed.Colored(theme::FaintInk), std::move(placeholder)), Spacer()};
    // Whatever trails goes in after the Spacer, which takes the free width and so pushes it to the
    // right end.
    row.children.insert(row.children.end(), trailing.children.begin(), trailing.children.end());
    return Well(std::move(name), std::move(row))
        .With<InputField>(kMaxTypedLength)
        .With<Mask>()
        .Padding({24, 10, 10, 8})
        .Gap(2)
        .MinSize(0, theme::ButtonHeight);
}

Blueprint ScrollList(std::string name, Contents contents, float gap) {
    // The scrollbar is a sibling of the viewport, so it neither scrolls with the content nor is
    // cut off by the mask. The right margin of -12 puts its 8 units of width from 4 to 12 outside
    // the list.
    const Blueprint scrollbar = Picture("Scrollbar", "Ui/Rounded", Image::Fit::Auto, theme::FaintInk.WithAlpha(0.55f))
                                    .Floating()
                                    .Aligned(Align::End, Align::Start)
                                    .Margin({0, 8, -12, 8})
                                    .Width(8)
                                    .Hidden();
    return Scroller(std::move(name), ScrollView::Axes::Vertical,
                    Group("Content", std::move(contents)).Gap(gap).Aligned(Align::Stretch, Align::Start))
        .Add(scrollbar);
}

Blueprint ScrollArea(std::string name, Vec2 size, Contents contents) {
    return Scroller(std::move(name), ScrollView::Axes::Both,
                    Group("Content", std::move(contents)).Size(size.x, size.y).Aligned(Align::Start, Align::Start));
}

Blueprint RecycledRows(std::string name, float rowHeight, Blueprint row) {
    // The row is a hidden pattern with a fixed name and height. The distance handed to the list
    // below is that height plus theme::Gap, so the two have to agree: a row of 100 repeats every
    // 100 and a gap.
    row.Named("Item").Height(rowHeight).Aligned(Align::Stretch, Align::Start).Hidden();
    return ScrollList(std::move(name), {std::move(row)}).With<RecycledList>(rowHeight + theme::Gap);
}

Blueprint Dimmer(std::string name, Contents contents) {
    // One white sprite, stretched and tinted with theme::Shade, covers the parent, and the
    // contents are children of the button.
    return Group(std::move(name), std::move(contents))
        .With<Button>(Button::Look::Flat)
        .With<Image>(SpriteAt("Ui/White"), Image::Fit::Stretch, theme::Shade)
        .Fill();
}

} // namespace velmora::kit
