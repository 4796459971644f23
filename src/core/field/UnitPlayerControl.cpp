/*
 * Drives the robot through two independent loops. HandleInput turns a touch into a target, and
 * FixedUpdate walks the body towards it until it is close enough. Meanwhile PlayAndWait repeats
 * the attack: it plays the effect and opens the hit circle for the last moment of each cycle.
 * Attack speed, move speed and area come from the achievement table and can be refreshed at any
 * time through the setters.
 */
#include "core/field/UnitPlayerControl.h"

#include "core/field/AtkControl.h"
#include "core/field/BattleControl.h"
#include "core/field/FieldFormulas.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"
#include "platform/ui/Input.h"
#include "tables/AchievementConfig.h"
#include "toolkit/ui/ToolsUI.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr float kStoppingDistance = 0.2f;
constexpr float kSmoothTime = 0.1f;
constexpr float kBoostFactor = 1.2f;
constexpr float kBoostSeconds = 3;

void ShowTouchMarker(Vec2 position) {
    const UnitPool* pool = BattleControl::Instance->GetUnitPools(UnitType::FX_SoftStar);
    if (!pool || pool->l.empty())
        return;
    // One marker is enough, since a new touch simply moves it.
    Node& marker = *pool->l.front();
    marker.SetWorldPosition(position);
    marker.SetActive(true);
    marker.At<ParticleSystem>().Play();
}

} // namespace

void UnitPlayerControl::Awake() {
    m_CircleArea = &m_AtkControl->GetNode().At<CircleCollider>();
    // Closed until PlayAndWait opens it, so nothing is hit before the first cycle has played.
    m_CircleArea->SetEnabled(false);
    m_AtkControl->Init(UnitType::Player, 0);
}

void UnitPlayerControl::Start() {
    mainCamera = Camera::Main();
    // The robot's own place is the first target, so it has nowhere to go until a touch.
    targetPosition = m_rb->GetPosition();
    SetAtkSpeed();
    SetMoveSpeed();
    SetAreaScale();
    // Started after the setters, because the first cycle already uses the effect's lifetime and
    // the area's scale.
    StartRoutine(PlayAndWait());
}

void UnitPlayerControl::SetAtkSpeed() {
    // The lifetime is part of the cycle's length, so a larger value means slower attacks.
    m_ParticleSystem->m_Effect.startLifetime = static_cast<float>(AchievementConfig::GetAtkSpeed());
}

void UnitPlayerControl::SetMoveSpeed() {
    m_MoveSpeed = static_cast<float>(AchievementConfig::GetMoveSpeed());
}

void UnitPlayerControl::SetAreaScale() {
    ApplyArea(static_cast<float>(AchievementConfig::GetArea()));
}

void UnitPlayerControl::ApplyArea(float scale) {
    m_AreaScale = {scale, scale};
    m_AreaEffect->SetScale(m_AreaScale);
}

Routine UnitPlayerControl::PlayAndWait() {
    ParticleEffect& effect = m_ParticleSystem->m_Effect;
    effect.loop = true;
    while (true) {
        // Begun anew in each cycle, so that the picture cannot drift away from the hits.
        m_ParticleSystem->Play();
        // A boost that is still running blocks another, which would otherwise multiply the
        // enlarged scale again. An area of 2 grows to 2.4.
        if (!m_Routine && talent(talents::kAreaBoost) > roll()) {
            ApplyArea(kBoostFactor * m_AreaEffect->GetScale().x);
            count(UnlockType::A_36);
            m_Routine = StartRoutine(TalentValWait());
        }
        m_CircleArea->SetEnabled(false);
        // The whole cycle lasts duration plus lifetime, for example 1 + 0.5 = 1.5 seconds, with
        // the circle open only for the final kHitSeconds. Closing it each time lets a unit that
        // stays inside enter again and be hit in the next cycle.
        co_await Seconds(effect.duration + effect.startLifetime - kHitSeconds);
        m_CircleArea->SetEnabled(true);
        co_await Seconds(kHitSeconds);
    }
}

Routine UnitPlayerControl::TalentValWait() {
    co_await Seconds(kBoostSeconds);
    // Reads the area afresh instead of dividing by the factor, so an upgrade gained during the
    // boost is kept.
    SetAreaScale();
    // The empty handle is what allows the next boost.
    m_Routine = {};
}

void UnitPlayerControl::HandleInput() {
    const std::vector<Touch>& touches = Input::Get().GetTouches();
    // Only the beginning of the first touch sets a target; dragging does not move it, and a touch
    // on the interface is ignored.
    if (touches.empty() || touches[0].phase != TouchPhase::Began || ToolsUI::IsPointerOverUI(touches[0].position))
        return;
    targetPosition = mainCamera->ScreenToWorldPoint(touches[0].position);
    isMoving = true;
    ShowTouchMarker(targetPosition);
}

void UnitPlayerControl::FixedUpdate() {
    if (isMoving)
        MoveToTargetPhysics();
}

void UnitPlayerControl::MoveToTargetPhysics() {
    const Vec2 position = m_rb->GetPosition();
    // Decided again in each step, before moving, so the robot rests within 0.2 of the target
    // instead of creeping onto it.
    isMoving = (targetPosition - position).Length() > kStoppingDistance;
    Animate(isMoving, isMoving ? GetDirection(position, targetPosition) : kDown);
    if (isMoving)
        m_rb->MovePosition(
            SmoothDamp(position, targetPosition, velocity, kSmoothTime, m_MoveSpeed, Clock::kFixedDelta));
    else
        m_rb->SetVelocity({});
}

void UnitPlayerControl::Animate(bool moving, int direction) {
    m_Animator->SetBool("IsMoving", moving);
    m_Animator->SetInteger("Direction", direction);
}

int UnitPlayerControl::GetDirection(Vec2 start, Vec2 end) {
    // Sideways wins unless both ends share the same whole x. From (1.2, 0) to (1.8, 5) the robot
    // faces up, but to (2.1, 5) it faces right. With both whole parts equal it faces down.
    if (std::trunc(start.x) != std::trunc(end.x))
        return start.x < end.x ? kRight : kLeft;
    return std::trunc(start.y) < std::trunc(end.y) ? kUp : kDown;
}

} // namespace velmora
