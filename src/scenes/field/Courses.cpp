/*
 * Moves a skill's area once it is on its cell: a machine follows the clock along its row, while a
 * band is centred a single time.
 */
#include "scenes/field/Courses.h"

#include "platform/scene/Node.h"
#include "platform/system/Clock.h"
#include "scenes/field/FieldMeasures.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kWeavesPerSecond = 1;

} // namespace

void RowCourse::OnEnable() {
    m_Start = GetNode().GetPosition();
    m_Age = 0;
    const float heading = m_Start.x <= field::kGridCentre.x ? 1 : -1;
    m_GoalX = field::kGridCentre.x + heading * field::kGridSpan.x / 2;
    GetNode().At("Look").SetScale({heading, 1});
}

void RowCourse::Update() {
    m_Age += Clock::Get().GetDelta();
    // Zero during the wind-up, so the machine waits at its start. The upper limit holds it at the
    // goal if it outlives kOpenSeconds.
    const float driven = std::clamp(m_Age - UnitSkill::kWindUpSeconds, 0.0f, UnitAutoSkillControl::kOpenSeconds);
    GetNode().SetPosition({Lerp(m_Start.x, m_GoalX, driven / UnitAutoSkillControl::kOpenSeconds),
                           m_Start.y + field::kMachineWeave * std::sin(2 * kPi * kWeavesPerSecond * driven)});
}

void AcrossTheField::OnEnable() {
    GetNode().SetPosition({field::kGridCentre.x, GetNode().GetPosition().y});
}

} // namespace velmora
