#pragma once

#include "platform/scene/Node.h"

namespace velmora {

/// Moves its node after a target on a spring that never overshoots, and keeps it in front of the field.
class CameraFollow : public Component {
public:
    static constexpr float kDepth = -5;

    NodeRef target; ///< Without one, nothing moves.
    Vec2 offset;
    float smoothTime = 0.3f;
    bool freazeX = false;
    bool freazeY = false;

    /// Where this frame has put the node.
    Vec2 oldPosition;

private:
    void Update() override;

    float xVelocity = 0;
    float yVelocity = 0;
};

} // namespace velmora
