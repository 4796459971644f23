#include "platform/text/TextLayout.h"

#include "platform/Assets.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/RichText.h"
#include "platform/text/Typeface.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <span>

namespace velmora {
namespace {

/// A line that is too wide by no more than this still fits: widths pass through sums and differences on their way back.
constexpr float kWidthTolerance = 0.01f;

/// How far the middle of a Chinese character lies above the baseline, as a share of the size.
constexpr float kMiddleHeight = 0.38f;

/// Glyphs are stretched by no more than this before larger ones are made.
constexpr float kMaxStretch = 1.2f;

/// Pixels to a unit at which the glyphs are made. It is the screen's scale, halved or doubled as needed, so that a text
/// which pops or pulses does not make new glyphs in each frame.
float GlyphScaleFor(float shownScale, float size) {
    const float resting = Screen::Get().GetScale();
    const float doublings = std::max(std::ceil(std::log2(shownScale / resting / kMaxStretch)), -1.0f);
    return std::min(resting * std::exp2(doublings), GlyphAtlas::kMaxSize / size);
}

/// Puts a mapping that is nearly pixel for pixel exactly on the screen's pixels, where glyphs are crisp.
Transform Snapped(const Transform& toScreen) {
    const Transform exact{{1, 0}, {0, -1}, {std::round(toScreen.origin.x), std::round(toScreen.origin.y)}};
    const float error = (toScreen.xAxis - exact.xAxis).Length() + (toScreen.yAxis - exact.yAxis).Length();
    return error < 0.001f ? exact : toScreen;
}

/// As the eye weighs it, plus the glare of a screen: the ratio of two is their contrast.
float Brightness(Color color) {
    const auto linear = [](float channel) { return std::pow(channel, 2.2f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
}

/// A tag may colour letters too dark for the style's outline.
Color OutlineOf(Color letter, const TextStyle& style) {
    const bool needsWhite =
        letter != style.color && std::pow(Brightness(letter), 2.0f) < Brightness(style.outlineColor) * Brightness({});
    return (needsWhite ? Color{} : style.outlineColor) * Color{}.WithAlpha(letter.a);
}

float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, float maxWidth) {
    m_Style = style;
    m_Letters.clear();
    m_Lines.clear();
    m_Size = {};
    m_LacksGlyph = false;

    if (style.rich)
        ParseRichText(text, [this](const TextRun& run) {
            const Color color = run.color ? *run.color * Color{}.WithAlpha(m_Style.color.a) : m_Style.color;
            Append(run.text, run.bold || m_Style.bold, color);
        });
    else
        Append(text, style.bold, style.color);

    for (std::size_t begin = 0; begin <= m_Letters.size();)
        begin = AddLine(begin, style.wrap ? maxWidth + kWidthTolerance : INFINITY);
    m_Size.y = m_Lines.size() * style.size * style.lineHeight;
}

void TextLayout::Append(std::string_view text, bool bold, Color color) {
    Typeface& typeface = Assets::Get().GetTypeface(bold);
    while (!text.empty()) {
        char32_t character = TakeCharacter(text);
        if (character == '\t')
            character = ' ';
        if (character == '\n') {
            m_Letters.push_back({character});
        } else if (character >= ' ') {
            const Typeface::Glyph glyph = typeface.Find(character);
            m_Letters.push_back({character, glyph.index, bold, glyph.advance * m_Style.size, color});
            m_LacksGlyph |= glyph.missing;
        }
    }
}

std::size_t TextLayout::AddLine(std::size_t begin, float maxWidth) {
    const auto at = [this](std::size_t index) { return index < m_Letters.size() ? m_Letters[index].character : U'\n'; };

    std::size_t end = begin;
    for (float width = 0; at(end) != '\n'; ++end) {
        width += m_Letters[end].advance;
        if (width > maxWidth && end > begin && at(end) != ' ')
            break;
    }

    std::size_t next = end + 1;
    if (at(end) != '\n') {
        next = end;
        while (next > begin && !CanBreakBetween(at(next - 1), at(next)))
            --next;
        end = next = next > begin ? next : end;
    }

    // Spaces at the end count only where they were typed last and fit: a caret stands after them.
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += m_Letters[i].advance;
    if (next == end || width > maxWidth)
        while (end > begin && at(end - 1) == ' ')
            width -= m_Letters[--end].advance;

    m_Lines.push_back({begin, end, width});
    m_Size.x = std::max(m_Size.x, width);
    return next;
}

std::u32string TextLayout::GetLine(std::size_t index) const {
    std::u32string line;
    for (std::size_t i = m_Lines[index].begin; i < m_Lines[index].end; ++i)
        line += m_Letters[i].character;
    return line;
}

void TextLayout::Draw(Painter& painter, const Rect& rect) const {
    const Transform& toScreen = painter.GetTransform();
    const float shownScale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    if (m_Letters.empty() || !(shownScale * m_Style.size >= 1))
        return;

    const float pixelsPerUnit = GlyphScaleFor(shownScale, m_Style.size);
    const Vec2 topLeft{rect.min.x, rect.Centre().y + m_Size.y / 2};
    Painter pixels = painter;
    pixels.SetTransform(Snapped(toScreen * Transform::Of(topLeft, 0, Vec2{1, 1} / pixelsPerUnit)));
    if (m_Style.outlineWidth > 0)
        DrawLetters(pixels, rect.Size().x, pixelsPerUnit, true);
    DrawLetters(pixels, rect.Size().x, pixelsPerUnit, false);
}

// The painter's space is the glyphs' pixels, from the top left of a box `width` units wide.
void TextLayout::DrawLetters(Painter& painter, float width, float pixelsPerUnit, bool outlines) const {
    GlyphAtlas& atlas = Assets::Get().GetGlyphAtlas();
    const float size = m_Style.size * pixelsPerUnit;
    const float outline = outlines ? m_Style.outlineWidth * pixelsPerUnit : 0;

    for (std::size_t row = 0; row < m_Lines.size(); ++row) {
        const Line& line = m_Lines[row];
        const float middle = -(row + 0.5f) * m_Style.lineHeight * size;
        const float left = std::round((width - line.width) * ShareBefore(m_Style.align) * pixelsPerUnit);
        if (!painter.CanShow(Rect{{left, middle}, {left + line.width * pixelsPerUnit, middle}}.Inset(-size - outline)))
            continue;

        const float baseline = std::round(middle - kMiddleHeight * size);
        float advance = 0;
        for (const Letter& letter : std::span(m_Letters).subspan(line.begin, line.end - line.begin)) {
            const Vec2 pen{left + std::round(advance * pixelsPerUnit), baseline};
            const auto [area, place] = atlas.Find(letter.bold, letter.glyph, size, outline);
            const Color color = outlines ? OutlineOf(letter.color, m_Style) : letter.color;
            painter.DrawArea(atlas, area, {place.min + pen, place.max + pen}, color);
            advance += letter.advance;
        }
    }
}

} // namespace velmora
