#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <string_view>

namespace velmora {

class Painter;

enum class TextAlign { Left, Centre, Right };

/// How a text looks. Sizes are in canvas units.
struct TextStyle {
    float size = 36;
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Left;

    /// Drawn around the glyphs, outside the text's measured size.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    /// Of a line, as a multiple of the size.
    float lineHeight = 1.3f;
    bool wrap = true;

    /// Whether <b> and <color=#RRGGBB> are tags. Anything else in angle brackets is always plain text.
    bool rich = true;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Centred() const { return Aligned(TextAlign::Centre); }
    constexpr TextStyle Wrapping(bool value) const { return With(&TextStyle::wrap, value); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A UTF-8 text broken into lines and ready to draw. Chinese wraps between any two characters, but never before closing
/// punctuation, after opening punctuation, or inside a number or a word that fits a line.
class TextLayout {
public:
    TextLayout() = default;

    /// Lays out anew, in the memory of the last text. Breaking at the width that came out gives the same lines.
    void Set(std::string_view text, const TextStyle& style, float maxWidth);

    /// The widest line, and the height of all. An empty text has no width but the height of one line.
    Vec2 GetSize() const;
    bool LacksGlyph() const;

    /// Aligns the lines within `rect` by the style, and centres them on its height.
    void Draw(Painter& painter, const Rect& rect) const;
};

} // namespace velmora
