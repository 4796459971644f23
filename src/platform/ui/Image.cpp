/*
 * Draws the state sprite if there is one, or else the image's own, and chooses between stretching,
 * tiling, nine-slicing and scaling in proportion.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {

void Image::Draw(Painter& painter) const {
    const Sprite* sprite = m_StateSprite ? m_StateSprite : m_Sprite;
    const Rect rect = GetNode().GetRect();
    if (!sprite || rect.IsEmpty())
        return;

    const Vec2 size = sprite->GetSize();
    // The smaller and the larger of the two scales. A sprite of 100 by 50 in a node of 200 by 200
    // has 2 and 4: at 2 it fits inside as 200 by 100, at 4 it covers the node as 400 by 200.
    const auto [inside, around] = std::minmax({rect.Size().x / size.x, rect.Size().y / size.y});
    if (m_Fit == Fit::Stretch)
        painter.Draw(*sprite, rect, m_Color);
    else if (m_Fit == Fit::Tile)
        painter.DrawTiled(*sprite, rect, size, m_Color);
    else if (sprite->border.Total() != Vec2{})
        painter.DrawSliced(*sprite, rect, m_Color);
    else
        painter.Draw(*sprite, Rect::Around({}, size * (m_Fit == Fit::Cover ? around : inside)), m_Color);
}

} // namespace velmora
