/*
 * Sets its node's margins at wake and in each late update, editing the layout only when the bottom
 * one has changed.
 */
#include "scenes/hud/PanelRoom.h"

#include "platform/scene/Node.h"
#include "scenes/kit/Theme.h"

namespace velmora {

void PanelRoom::Awake() {
    // Relies on the "NoviceView/View" that TutorialCard builds, beside this node.
    m_Card = &GetNode().GetParent()->At("NoviceView/View");
    LateUpdate();
}

void PanelRoom::LateUpdate() {
    const float bottom = theme::BottomBarHeight + (m_Card->IsActive() ? theme::TutorialCardHeight : 0);
    if (GetNode().GetLayout().margin.bottom != bottom)
        GetNode().EditLayout().margin = {0, theme::TopBarHeight, 0, bottom};
}

} // namespace velmora
