#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

/// Starts the main scene: first the player's state, then everything that reads it.
class MainControl : public Component, public Singleton<MainControl> {
public:
    void InitCallBack();

    /// Switches the nodes of `m_Control` off again.
    void Clear();

    /// Set in the scene: nodes that start hidden and are switched on, in this order, once the record is ready.
    std::vector<Node*> m_Control;

private:
    void Awake() override;
    void SetControlsActive(bool active);
};

} // namespace velmora
