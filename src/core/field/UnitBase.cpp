/*
 * The start of a unit's life and the helpers that units share; Init fills the record first because
 * InitControl reads it.
 */
#include "core/field/UnitBase.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "toolkit/tween/ToolsTween.h"

namespace velmora {
namespace {

constexpr Vec2 kPulseScale{1.4f, 1.4f};
constexpr float kPulseSeconds = 0.1f;

} // namespace

Node* MonsterOf(const Collider& collider) {
    return collider.GetNode().HasTag(kMonsterTag) ? &collider.GetNode() : nullptr;
}

void UnitBase::Init(int id, UnitType unitType, int idx) {
    // Replaces the whole record, so that no buff from the earlier life remains.
    m_UnitRecord = {.id = id, .unitType = unitType, .idx = idx};
    InitControl();
}

void UnitBase::SetTrigger(bool enabled) {
    if (Collider* trigger = GetNode().Get<Collider>())
        trigger->SetEnabled(enabled);
}

void UnitBase::Pulse(float restScale) {
    ToolsTween::TweenScale(GetNode(), {restScale, restScale}, kPulseScale, 1, kPulseSeconds);
}

} // namespace velmora
