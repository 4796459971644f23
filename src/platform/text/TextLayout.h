#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Painter;

enum class TextAlign { Left, Centre, Right };

/// How a text looks. Sizes are in canvas units.
struct TextStyle {
    float size = 36;
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Left;

    /// Drawn around the glyphs, outside the text's measured size; in white around letters tagged too dark for it.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    /// Of a line, as a multiple of the size.
    float lineHeight = 1.3f;
    bool wrap = true;

    /// Whether <b> and <color=#RRGGBB> are tags. Anything else in angle brackets is always plain text.
    bool rich = true;

private:
    // Ahead of its users: clang does not instantiate it for a constant expression when it comes later.
    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Centred() const { return Aligned(TextAlign::Centre); }
    constexpr TextStyle Wrapping(bool value) const { return With(&TextStyle::wrap, value); }
};

/// A UTF-8 text broken into lines and ready to draw. Chinese wraps between any two characters, but never before closing
/// punctuation, after opening punctuation, or inside a number or a word that fits a line.
class TextLayout {
public:
    TextLayout() = default;

    /// Lays out anew, in the memory of the last text. Breaking at the width that came out gives the same lines.
    void Set(std::string_view text, const TextStyle& style, float maxWidth);

    /// The widest line, and the height of all. An empty text has no width but the height of one line.
    Vec2 GetSize() const { return m_Size; }
    bool LacksGlyph() const { return m_LacksGlyph; }

    /// Aligns the lines within `rect` by the style, and centres them on its height.
    void Draw(Painter& painter, const Rect& rect) const;

    std::size_t GetLineCount() const { return m_Lines.size(); }

    /// Without its tags, and without the spaces at which it was broken.
    std::u32string GetLine(std::size_t index) const;

private:
    struct Letter {
        char32_t character;
        std::uint16_t glyph;
        bool bold;
        float advance;
        Color color;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Append(std::string_view text, bool bold, Color color);

    /// Adds the line that starts at the letter `begin`, and tells where the next one starts.
    std::size_t AddLine(std::size_t begin, float maxWidth);
    void DrawLetters(Painter& painter, float width, float pixelsPerUnit, bool outlines) const;

    TextStyle m_Style;
    std::vector<Letter> m_Letters;
    std::vector<Line> m_Lines;
    Vec2 m_Size;
    bool m_LacksGlyph = false;
};

} // namespace velmora
