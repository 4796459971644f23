/*
 * Gives both buttons the same click handler, which closes the popup through UIControl; enabling,
 * Show and SetData each run this binding.
 */
#include "views/hud/NoviceEndView.h"

#include "core/frame/UIControl.h"
#include "platform/scene/Node.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

void NoviceEndView::Init() {
    for (const char* button : {"ButtonX", "Button"})
        ToolsListener::BindClick(GetNode().At(button), OnClose);
}

void NoviceEndView::OnClose() {
    UIControl::Instance->Close();
}

} // namespace velmora
