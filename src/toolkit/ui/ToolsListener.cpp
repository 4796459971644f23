/*
 * Finds the control on a node, strips its listeners and adds one that plays a sound and then calls
 * back. The two Prepare methods return null when there is no control, and the Bind methods then
 * stop. The templates of the header pack their values into a plain callback and end in the same
 * two Bind methods.
 */
#include "toolkit/ui/ToolsListener.h"

#include "platform/ui/Button.h"
#include "toolkit/OutLog.h"
#include "toolkit/Providers.h"

namespace velmora {
namespace {

// `kind` serves only to name the control in the log.
template <class T>
T* FindControl(Node* node, std::string_view kind) {
    T* control = node ? node->Get<T>() : nullptr;
    if (node && !control)
        OutLog::LogErrorFormat("[ToolsListener] {0} 节点上未找到 [{1}] 组件！", node->GetName(), kind);
    return control;
}

} // namespace

Button* ToolsListener::PrepareButton(Target target) {
    Button* button = FindControl<Button>(target.node, "Button");
    if (button) {
        button->onClick.RemoveAllListeners();
        button->SetEnabled(true);
    }
    return button;
}

Toggle* ToolsListener::PrepareToggle(Target target) {
    Toggle* toggle = FindControl<Toggle>(target.node, "Toggle");
    if (toggle)
        toggle->onValueChanged.RemoveAllListeners();
    return toggle;
}

// Unlike PrepareButton, this leaves the button enabled or disabled as it was.
Button* ToolsListener::OnRemoveAllListeners(Target target) {
    Button* button = target.node ? target.node->Get<Button>() : nullptr;
    if (button)
        button->onClick.RemoveAllListeners();
    return button;
}

void ToolsListener::PlayClickAudio(AudioClipType type) {
    // Silent for Empty, and also while no ClickSounds exists.
    if (type != AudioClipType::Empty && ClickSounds::Exists())
        ClickSounds::Get().PlayClick(type);
}

void ToolsListener::BindClick(Target target, MyDelegateFun callback, AudioClipType audio) {
    // The button is prepared before the callback is tested, so with an empty callback it still
    // loses its old listeners and is enabled.
    if (Button* button = PrepareButton(target); button && callback) {
        button->onClick.AddListener([callback = std::move(callback), audio] {
            PlayClickAudio(audio);
            callback();
        });
    }
}

void ToolsListener::BindToggle(Target target, MyDelegateFun callback, AudioClipType audio) {
    if (Toggle* toggle = PrepareToggle(target); toggle && callback) {
        toggle->onValueChanged.AddListener([callback = std::move(callback), audio](bool on) {
            // Tested before the sound, so that switching off is silent too.
            if (!on)
                return;
            PlayClickAudio(audio);
            callback();
        });
    }
}

} // namespace velmora
