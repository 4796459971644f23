#pragma once

#include "platform/render/Screen.h"
#include "platform/text/TextLayout.h"

#include <string_view>

/// The game's one palette, its text styles and the measures that every screen shares, in canvas units.
namespace velmora::theme {

inline constexpr Color Ink = Color::Hex(0x4a2f1b);
inline constexpr Color FaintInk = Color::Hex(0x75522f);
inline constexpr Color Outline = Color::Hex(0x211207);
inline constexpr Color Cream = Color::Hex(0xfff6dc);
inline constexpr Color Leaf = Color::Hex(0x2c6e15);
inline constexpr Color Gold = Color::Hex(0xffdf5e);
inline constexpr Color Shade = Color::Hex(0x1a1008, 0.62f);

// On cream.
inline constexpr TextStyle Heading{.size = 42, .color = Ink, .bold = true};
inline constexpr TextStyle Body{.size = 36, .color = Ink};
inline constexpr TextStyle Small{.size = 32, .color = FaintInk};

/// On a dark well, the only plate on which a preview's pure red can be read.
inline constexpr TextStyle Chalk{.size = 36, .color = Cream};

/// Bold, outlined and on one line: these can be read on anything, in any tagged colour.
constexpr TextStyle Outlined(float size, float outline) {
    return {.size = size,
            .bold = true,
            .align = TextAlign::Centre,
            .outlineWidth = outline,
            .outlineColor = Outline,
            .lineHeight = 1.2f,
            .wrap = false};
}

inline constexpr TextStyle Title = Outlined(54, 6);
inline constexpr TextStyle Action = Outlined(42, 5);
inline constexpr TextStyle Number = Outlined(38, 4);
inline constexpr TextStyle Badge = Outlined(32, 4);

/// A button's colour says what it does.
namespace skin {
inline constexpr std::string_view Confirm = "Green";
inline constexpr std::string_view Video = "Blue";
inline constexpr std::string_view Premium = "Gold2";
inline constexpr std::string_view Danger = "Red";
inline constexpr std::string_view Plain = "Cream";
} // namespace skin

inline constexpr float Gap = 16;
inline constexpr float ButtonHeight = 126;
inline constexpr float IconSize = 128;
inline constexpr float PopupWidth = 980;

inline constexpr float TopBarHeight = 200;
inline constexpr float BottomBarHeight = 190;
inline constexpr float SideBarWidth = 126;
inline constexpr float TutorialCardHeight = 170;

/// Where a panel's frame lies in the room between the bars; its top leaves room for the sign. A popup that opens over
/// a panel lies on the same frame, and so is this wide.
inline constexpr Insets PanelMargin{8, 48, 8, 4};
inline constexpr float PanelWidth = Screen::kCanvasWidth - PanelMargin.left - PanelMargin.right;

} // namespace velmora::theme
