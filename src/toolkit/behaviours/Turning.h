#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// Spins its node, like a windmill's sails.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float degreesPerSecond = 90) : speed(degreesPerSecond) {}

    float speed; ///< Anticlockwise.

private:
    void Update() override;
};

/// Rocks its node to either side of the rotation that it starts with.
class SmoothSwing : public Component {
public:
    explicit SmoothSwing(float degrees = 45, float radiansPerSecond = 2)
        : swingAngle(degrees), speed(radiansPerSecond) {}

    float swingAngle;
    float speed; ///< One swing there and back takes 2π / speed seconds.

private:
    void Start() override;
    void Update() override;

    float startRotation = 0;
};

} // namespace velmora
