/*
 * Eases the node towards the target's position plus the offset, one axis at a time, with
 * velocities that carry over from frame to frame.
 */
#include "toolkit/behaviours/CameraFollow.h"

#include "platform/system/Clock.h"

namespace velmora {

void CameraFollow::Update() {
    if (!target)
        return;
    const Vec2 goal = target->GetWorldPosition() + offset;
    const float delta = Clock::Get().GetDelta();
    // Read from the node first, so that a frozen axis keeps the node's own coordinate.
    oldPosition = GetNode().GetWorldPosition();
    if (!freazeX)
        oldPosition.x = SmoothDamp(oldPosition.x, goal.x, xVelocity, smoothTime, delta);
    if (!freazeY)
        oldPosition.y = SmoothDamp(oldPosition.y, goal.y, yVelocity, smoothTime, delta);
    GetNode().SetWorldPosition(oldPosition);
    GetNode().SetDepth(kDepth);
}

} // namespace velmora
