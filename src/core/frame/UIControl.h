#pragma once

#include "core/frame/ViewType.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Service.h"
#include "platform/scene/Component.h"

namespace velmora {

/// The layer of the popups: one at a time, over a dimmer. A popup is made from its template when it is first asked for,
/// and kept; it fills itself in OnEnable.
///
/// Children: "ButtonBG", the dimmer, with a Button, hidden at first; "ButtonBG/Text", the hint that a tap closes.
class UIControl : public Component, public Singleton<UIControl> {
public:
    /// With `flag`, a tap on the dimmer closes the popup.
    void ShowView(ViewType type, bool flag);

    /// Null while that popup has not been made.
    Node* GetView(ViewType type) const;
    Node& InitView(ViewType type, Node& tr);
    void Close();

private:
    void Awake() override;

    OrderedMap<ViewType, Node*> m_ViewDic;
    Node* m_ButtonBG = nullptr;
};

} // namespace velmora
