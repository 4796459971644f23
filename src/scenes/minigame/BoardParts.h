#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora::board {

/// Lights its child "Flash" up whenever something hits its node, and lets it die away.
class HitFlash final : public Component {
public:
    explicit HitFlash(float seconds) : m_Seconds(seconds) {}

private:
    void Awake() override;
    void OnCollisionEnter(Collider& other) override;

    float m_Seconds;
};

/// Slides its kinematic body from side to side, which is what makes one drop differ from the next. It keeps time by the
/// physics step, so that the frame rate changes nothing, and starts at a random point of its way whenever it is shown,
/// so that no timing of the first tap can be learned.
class Slide final : public Component {
public:
    /// `reach` to either side; `seconds` there and back.
    Slide(float reach, float seconds) : m_Reach(reach), m_Seconds(seconds) {}

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    Vec2 GetPlace() const;

    float m_Reach;
    float m_Seconds;
    Vec2 m_Middle;
    float m_Phase = 0; ///< From 0 to 1.
};

} // namespace velmora::board
