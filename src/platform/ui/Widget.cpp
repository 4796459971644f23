/*
 * Supplies the touch areas, the usability check and the press effect of widgets, and clips what is
 * drawn to a mask's node.
 */
#include "platform/ui/Widget.h"

#include "platform/render/Painter.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {

Rect Widget::GetHitRect() const {
    return GetNode().GetRect();
}

bool Control::IsInteractable() const {
    const CanvasGroup* group = GetNode().GetInParents<CanvasGroup>();
    return m_Interactable && IsEnabled() && (!group || group->m_Interactable);
}

Rect Control::GetHitRect() const {
    // Each axis is raised on its own: 200 by 40 becomes 200 by 126, around the node's origin.
    const Vec2 size = GetNode().GetSize();
    return Rect::Around({}, {std::max(size.x, kMinHitSize), std::max(size.y, kMinHitSize)});
}

void Control::ShowPress(Painter& painter) const {
    if (IsPressed())
        painter.Enter(Transform::Of({0, -2}, 0, {0.96f, 0.96f}));
}

void Mask::Prepare(Painter& painter) const {
    painter.Clip(GetNode().GetRect());
}

} // namespace velmora
