/*
 * Lays text out on demand and keeps a single layout that both measuring and drawing reuse. Measure
 * asks for the style's full size, whereas Fit shrinks the text until it suits the node's actual
 * size or reaches the smallest one. A measurement can therefore replace the fitted layout, which
 * makes the next Fit search again.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kShrinkStep = 2;

/// Sizes that went through the layout's sums may come back this much smaller.
constexpr float kSlack = 0.5f;

bool Fits(const TextLayout& layout, Vec2 room) {
    return layout.GetSize().x <= room.x + kSlack && layout.GetSize().y <= room.y + kSlack;
}

} // namespace

void Text::SetText(std::string_view text) {
    if (text == m_Text)
        return;
    m_Text = text;
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    m_Style = style;
    Invalidate();
}

float Text::GetFittedSize() const {
    Fit();
    return m_LayoutSize;
}

bool Text::Overflows() const {
    const TextLayout& layout = Fit();
    return !m_Text.empty() && (layout.LacksGlyph() || !Fits(layout, GetNode().GetSize()));
}

Vec2 Text::Measure(float maxWidth) const {
    return LayOut(m_Style.size, maxWidth).GetSize();
}

void Text::Draw(Painter& painter) const {
    Fit().Draw(painter, GetNode().GetRect());
}

const TextLayout& Text::LayOut(float size, float maxWidth) const {
    maxWidth = m_Style.wrap ? maxWidth + kSlack : INFINITY;
    const bool sameLines = maxWidth <= m_LayoutWidth && maxWidth >= std::min(m_Layout.GetSize().x, m_LayoutWidth);
    if (size != m_LayoutSize || !sameLines) {
        m_Layout.Set(m_Text, m_Style.Sized(size), maxWidth);
        m_LayoutSize = size;
        m_LayoutWidth = maxWidth;
        m_FittedTo.reset();
    }
    return m_Layout;
}

const TextLayout& Text::Fit() const {
    const Vec2 room = GetNode().GetSize();
    if (m_FittedTo != room) {
        float size = m_Style.size;
        while (!Fits(LayOut(size, room.x), room) && size > kMinSize)
            size = std::max(size - kShrinkStep, kMinSize);
        // Set only after the loop, since LayOut clears it whenever it makes a new layout.
        m_FittedTo = room;
    }
    return m_Layout;
}

void Text::Invalidate() {
    m_LayoutSize = 0;
    m_FittedTo.reset();
    GetNode().InvalidateLayout();
}

} // namespace velmora
