#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

// What makes the field's pictures move. None of it changes a rule, so these belong on nodes without a collider.

/// Springs up to its full size whenever its node appears.
class PopIn : public Component {
public:
    explicit PopIn(float startScale = 0.1f) : m_StartScale(startScale) {}

private:
    void OnEnable() override;

    float m_StartScale;
};

/// Floats up from its parent's place and back, out of step with all others.
class Bob : public Component {
public:
    Bob(float height, float seconds) : m_Height(height), m_Seconds(seconds) {}

private:
    void OnEnable() override;
    void Update() override;

    float m_Height;
    float m_Seconds;
    float m_Phase = 0;
};

/// Shows its node fully while the nearest collider above it is open, and lets it fade to `idleOpacity` when that
/// closes.
class AreaGlow : public Component {
public:
    AreaGlow(float idleOpacity, float fadeSeconds) : m_IdleOpacity(idleOpacity), m_FadeSeconds(fadeSeconds) {}

private:
    void OnEnable() override;
    void LateUpdate() override;

    float m_IdleOpacity;
    float m_FadeSeconds;
    const Collider* m_Area = nullptr;
    float m_Glow = 0;
};

} // namespace velmora
