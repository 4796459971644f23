/*
 * Opens popups one at a time, creating them on demand. ShowView looks in m_ViewDic, has an absent
 * popup made and registers it through InitView, closes everything, then switches on the dimmer and
 * the popup. A popup that cannot be made leaves the current one open.
 */
#include "core/frame/UIControl.h"

#include "platform/ui/Button.h"
#include "toolkit/MyResources.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

void UIControl::Awake() {
    Instance = this;
    m_ButtonBG = &GetNode().At(NameOf(ViewType::ButtonBG));
    m_ButtonBG->SetActive(false);
    ToolsListener::BindClick(m_ButtonBG, [this] { Close(); });
}

void UIControl::ShowView(ViewType type, bool flag) {
    Node* view = GetView(type);
    if (!view) {
        view = MyResources::GetOrCreateView(GetNode(), NameOf(type));
        if (!view)
            return;
        InitView(type, *view);
    }

    // This hides the requested popup too, so showing one that is already open runs its OnEnable
    // again.
    Close();
    m_ButtonBG->SetActive(true);
    m_ButtonBG->At<Button>().SetInteractable(flag);
    m_ButtonBG->At("Text").SetActive(flag);
    view->SetActive(true);
}

Node* UIControl::GetView(ViewType type) const {
    Node* const* view = m_ViewDic.Find(type);
    return view ? *view : nullptr;
}

Node& UIControl::InitView(ViewType type, Node& tr) {
    m_ViewDic[type] = &tr;
    return tr;
}

void UIControl::Close() {
    m_ButtonBG->SetActive(false);
    for (const auto& [type, view] : m_ViewDic)
        view->SetActive(false);
}

} // namespace velmora
