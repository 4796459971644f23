/*
 * Builds a panel on first use, then toggles its view and calls SetData on real changes.
 */
#include "core/frame/Panel.h"

#include "platform/scene/Node.h"

namespace velmora {

void Panel::Show(bool active) {
    Build();
    if (active == IsShown())
        return;
    m_View->SetActive(active);
    SetData();
}

void Panel::OnClose() {
    if (m_View)
        m_View->SetActive(false);
}

bool Panel::IsShown() const {
    return m_View && m_View->IsActive();
}

void Panel::Build() {
    if (m_View)
        return;
    m_View = &GetNode().At("View");
    // Otherwise a view left active in the scene would make Show(true) return early.
    m_View->SetActive(false);
    Init();
}

} // namespace velmora
