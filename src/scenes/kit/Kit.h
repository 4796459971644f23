#pragma once

#include "platform/scene/Blueprint.h"
#include "platform/ui/Image.h"
#include "scenes/kit/Theme.h"

/// The themed pieces that every screen is put together from. Each takes the name of its node first; the names of the
/// children that it makes are in quotes. Sprites are given by resource path, and an empty path leaves the picture to
/// the view. How sizes come about is told at LayoutBox.
namespace velmora::kit {

/// The children of a piece, and how they are arranged. A plain list in braces is a stack.
struct Contents {
    Contents(std::initializer_list<Blueprint> list = {}) : children(list) {}

    std::vector<Blueprint> children;
    Flow flow = Flow::Stack;
    int columns = 1;
};

template <Flow kFlow>
struct Line : Contents {
    Line(std::initializer_list<Blueprint> list) : Contents(list) { flow = kFlow; }
};

using Row = Line<Flow::Row>;
using Column = Line<Flow::Column>;

struct Grid : Contents {
    Grid(int count, std::initializer_list<Blueprint> list = {}) : Contents(list) {
        flow = Flow::Grid;
        columns = count;
    }
};

/// Logs a path that has no sprite.
const Sprite* SpriteAt(std::string_view path);

// Things to look at. Taps go through them.

/// Unseen. Its children are theme::Gap apart.
Blueprint Group(std::string name, Contents contents = {});
Blueprint Spacer();
Blueprint Label(std::string name, const TextStyle& style, std::string text = {});
Blueprint Picture(std::string name, std::string_view sprite, Image::Fit fit = Image::Fit::Auto, Color color = {});
Blueprint Icon(std::string name, std::string_view sprite = {}, float size = theme::IconSize);

/// A group on a nine-slice. Cards lie on a window, wells are sunk into a window or a card, and pills hold numbers.
Blueprint Plate(std::string name, std::string_view sprite, Insets padding, Contents contents);
Blueprint Card(std::string name, Contents contents);
Blueprint Well(std::string name, Contents contents);
Blueprint DarkWell(std::string name, Contents contents);
Blueprint Pill(std::string name, Contents contents);

/// A pill with a "Text", such as a level.
Blueprint Tag(std::string name);

/// A "Text" between two rules, over a section of a list.
Blueprint SectionHeading(std::string name, std::string text, Color color);

/// An "Image" and a "Text", side by side or one over the other.
Blueprint Amount(std::string name, std::string_view icon, const TextStyle& style = theme::Number);
Blueprint IconWithCaption(std::string name, std::string_view icon = {}, std::string caption = {});

/// A Slider that the player cannot move. `fill` is "Green", "Blue" or "Gold"; `over` lies on the bar.
Blueprint ProgressBar(std::string name, std::string_view fill, Contents over = {});

/// "RedDot" at its parent's top right and "EdgeGlow" around it. Both start hidden.
Blueprint RedDot();
Blueprint EdgeGlow();

// Things to operate.

/// `skin` is one of theme::skin. The button turns grey while it is not interactable.
Blueprint SkinnedButton(std::string name, std::string_view skin, Contents contents);

/// With a "Text".
Blueprint TextButton(std::string name, std::string_view skin, std::string text = {});

/// With a price: "Reward/Image" and "Reward/Text". The captioned one has a small "Text" under that.
Blueprint PriceButton(std::string name, std::string_view skin, std::string_view currency);
Blueprint CaptionedPriceButton(std::string name, std::string_view skin, std::string_view currency,
                               std::string price = {});

/// The round red cross at a window's top right.
Blueprint CloseButton(std::string name = "ButtonX");

/// A button that shows its child "ToggleOn" or "ToggleOff", whichever the view makes active.
Blueprint Switch(std::string name);

/// A toggle with a "Text", and a row or column of them of which one is on.
Blueprint RadioButton(std::string name, std::string text = {});
Blueprint RadioGroup(std::string name, Contents buttons);

/// A column of buttons over the grass at the screen's left (Start) or right (End), and one of its buttons: an "Image"
/// on a disc over a "Text", with a "RedDot".
Blueprint SideBar(std::string name, Align side, Contents buttons);
Blueprint SideButton(std::string name, std::string_view icon);

/// A Slider that the player moves in that many steps.
Blueprint SliderBar(std::string name, int steps);

/// An InputField, with `trailing` (a button, say) at its right end.
Blueprint TextField(std::string name, std::string placeholder, Contents trailing = {});

// Things that scroll. They take the room that is left in a column; elsewhere, give them a size.

/// `contents` are the children of "Viewport/Content".
Blueprint ScrollList(std::string name, Contents contents, float gap = theme::Gap);

/// Pans on both axes over a "Viewport/Content" of that size.
Blueprint ScrollArea(std::string name, Vec2 size, Contents contents);

/// A RecycledList of copies of `row`.
Blueprint RecycledRows(std::string name, float rowHeight, Blueprint row);

// Windows. They swallow the taps on them.

/// A cream sheet in a wooden frame.
Blueprint Frame(std::string name, Contents contents);

/// The wooden sign on top of a frame, "Title" with its "Text".
Blueprint TitleSign(std::string title = {});

/// A frame with "Title/Text" and "ButtonX". A popup is as high as its contents; a panel's "View" fills its parent, and
/// starts hidden.
Blueprint Popup(std::string name, Contents contents, std::string title = {});
Blueprint PanelView(Contents contents, std::string title = {});

/// A popup that opens over a panel and lies on the panel's frame, so that nothing of the panel's sign or close button
/// shows beside its own. It is theme::PanelWidth wide; the panel below it shows only where the popup is shorter.
Blueprint PanelPopup(std::string name, Contents contents, std::string title = {});

/// A flat button that darkens all of its parent.
Blueprint Dimmer(std::string name, Contents contents = {});

} // namespace velmora::kit
