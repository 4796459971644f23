/*
 * Animates the field's pictures by writing scale, position or opacity of their own nodes, starting
 * afresh each time a node is enabled.
 */
#include "scenes/field/Life.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace velmora {
namespace {

constexpr float kPopSeconds = 0.28f;

} // namespace

void PopIn::OnEnable() {
    // A node that comes back within the 0.28 seconds would otherwise have two tweens pulling at
    // its scale.
    Tweens::Get().Kill(GetNode());
    GetNode().SetScale(m_StartScale);
    Tweens::Get().Play(GetNode(), Tween::Scale(1, kPopSeconds).Eased(Ease::OutBack));
}

void Bob::OnEnable() {
    m_Phase = Random::Get().ForLooks().Range(0.0f, 1.0f);
}

void Bob::Update() {
    m_Phase += Clock::Get().GetDelta() / m_Seconds;
    m_Phase -= std::floor(m_Phase);
    // Overwrites the whole local position, so any offset belongs on a parent or in the sprite.
    GetNode().SetPosition({0, m_Height * (1 - std::cos(2 * kPi * m_Phase)) / 2});
}

void AreaGlow::OnEnable() {
    m_Area = GetNode().GetInParents<Collider>();
    m_Glow = 0;
    GetNode().SetOpacity(m_IdleOpacity);
}

void AreaGlow::LateUpdate() {
    m_Glow = m_Area->IsLive() ? 1 : std::max(m_Glow - Clock::Get().GetDelta() / m_FadeSeconds, 0.0f);
    GetNode().SetOpacity(Lerp(m_IdleOpacity, 1.0f, m_Glow));
}

} // namespace velmora
