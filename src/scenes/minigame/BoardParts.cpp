/*
 * Drives the board's sliding rows and the flashes of what is hit. Slide works out its place from a
 * phase and the middle noted in Awake, which has to run before OnEnable.
 */
#include "scenes/minigame/BoardParts.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace velmora::board {

void HitFlash::Awake() {
    GetNode().At("Flash").SetOpacity(0);
}

void HitFlash::OnCollisionEnter(Collider&) {
    Node& flash = GetNode().At("Flash");
    // A fade still running from the last hit would go on dimming the new flash.
    Tweens::Get().Kill(flash);
    flash.SetOpacity(1);
    Tweens::Get().Play(flash, Tween::Fade(0, m_Seconds).Eased(Ease::InQuad));
}

void Slide::Awake() {
    m_Middle = GetNode().GetPosition();
}

void Slide::OnEnable() {
    m_Phase = Random::Get().Range(0.0f, 1.0f);
    GetNode().SetPosition(GetPlace());
}

void Slide::FixedUpdate() {
    const Vec2 before = GetPlace();
    m_Phase = std::fmod(m_Phase + Clock::kFixedDelta / m_Seconds, 1.0f);
    Rigidbody& body = GetNode().At<Rigidbody>();
    // Adds only this step's difference, so the body's position and m_Middle need not share an
    // origin.
    body.MovePosition(body.GetPosition() + GetPlace() - before);
}

Vec2 Slide::GetPlace() const {
    return m_Middle + Vec2{m_Reach * std::sin(2 * kPi * m_Phase), 0};
}

} // namespace velmora::board
