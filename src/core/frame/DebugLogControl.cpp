/*
 * Wires up a console whose buttons toggle the view, flip a flag and clear the text. Awake
 * registers the instance and keeps the node across scenes; OnEnable then switches it off.
 */
#include "core/frame/DebugLogControl.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

void DebugLogControl::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    m_View->SetActive(true);
    m_Buttons->SetActive(true);
    ToolsListener::BindClick(m_ButtonX, [this] { m_View->SetActive(!m_View->IsActive()); });
    ToolsListener::BindClick(m_Button, [this] { m_Flag = !m_Flag; });
    ToolsListener::BindClick(m_ButtonClear, [this] { m_Log->SetText(""); });
}

void DebugLogControl::OnEnable() {
    GetNode().SetActive(false);
}

} // namespace velmora
