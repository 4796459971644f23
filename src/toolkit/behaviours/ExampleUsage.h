#pragma once

#include "platform/scene/Node.h"

namespace velmora {

/// Shows UITweenUtility at work: when it starts, it flies a card to a slot.
class ExampleUsage : public Component {
public:
    NodeRef card;
    NodeRef targetSlot;

private:
    void Start() override;
};

} // namespace velmora
