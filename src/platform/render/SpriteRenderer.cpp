/*
 * Places a sprite around its node's origin, moved by m_Offset. GetBounds serves both the drawing
 * and the test of whether the sprite falls inside the viewport.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace velmora {

Rect SpriteRenderer::GetBounds() const {
    return Rect::Around(m_Offset, m_Size.value_or(m_Sprite ? m_Sprite->GetSize() / kPixelsPerUnit : Vec2{}));
}

bool SpriteRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    if (!camera || !m_Sprite || !IsLive() || camera->DistanceTo(GetNode().GetDepth()) < 0)
        return false;
    const Rect onScreen = (camera->WorldToScreen() * GetNode().GetWorldTransform()).Apply(GetBounds());
    return !onScreen.Intersection(Screen::Get().GetViewport()).IsEmpty();
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!m_Sprite)
        return;
    Painter own = painter;
    // Mirrors about the middle of the picture and not about the node: with an offset of 3, x = 4
    // goes to 2 * 3 - 4 = 2. The bounds thus stay where they were.
    if (m_FlipX)
        own.Enter({{-1, 0}, {0, 1}, {2 * m_Offset.x, 0}});
    if (m_Tiled)
        own.DrawTiled(*m_Sprite, GetBounds(), m_Sprite->GetSize() / kPixelsPerUnit, m_Color);
    else
        own.Draw(*m_Sprite, GetBounds(), m_Color);
}

} // namespace velmora
