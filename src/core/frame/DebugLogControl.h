#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"

namespace velmora {

class Text;

/// A log console that players never see: it switches its node off whenever that is switched on. It sits on a top node
/// and outlives all scenes.
class DebugLogControl : public Component, public Singleton<DebugLogControl> {
public:
    // Set in the scene, to nodes under its own.
    Node* m_View = nullptr;
    Node* m_Buttons = nullptr;
    Text* m_Log = nullptr;
    Node* m_ButtonX = nullptr;     ///< Shows or hides the view.
    Node* m_Button = nullptr;      ///< Flips the flag.
    Node* m_ButtonClear = nullptr; ///< Empties the text.

    bool m_Flag = false;

private:
    void Awake() override;
    void OnEnable() override;
};

} // namespace velmora
