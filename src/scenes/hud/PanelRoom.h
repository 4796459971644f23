#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// Keeps a panel between the top bar and the bottom bar, and above the tutorial's card for as long as that shows.
class PanelRoom : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    const Node* m_Card = nullptr;
};

} // namespace velmora
