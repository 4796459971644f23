/*
 * Sets up areas that open for a short time and then switch their own node off. Each InitControl
 * settles what the area does and how long or how often it opens, then hands Begin one of two
 * routines: OpenOnce for a single opening, OpenInPulses for m_Count short ones. The hits are left
 * to the AtkControl or MoveControl on the same node, which is filled in before the area opens.
 */
#include "core/field/skills/UnitSkillControls.h"

#include "core/audio/AudioSourceControl.h"
#include "core/field/AtkControl.h"
#include "core/field/FieldFormulas.h"
#include "core/field/skills/MoveControl.h"
#include "platform/scene/Node.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr float kSkillScale = 0.8f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kRestSeconds = 0.1f;
constexpr float kLeastAbsorbed = 2;

// Indexed by AutoSkillIndex, which wraps at four, so kinds that lie four apart share a row.
constexpr struct {
    EffectType range;
    UnlockType counter;
} kAutoSkills[] = {
    {UT038, UnlockType::A_25}, {UT066, UnlockType::A_26}, {UT070, UnlockType::A_27}, {UT073, UnlockType::A_28}};

} // namespace

void UnitSkill::Begin(Routine attack, UnlockType counter) {
    // Both routines open the area themselves after the wind-up, so it has to start closed.
    SetTrigger(false);
    StartRoutine(std::move(attack));
    count(counter);
}

void UnitSkill::Arm(UnitType attacker, int stoneAttribute) const {
    GetNode().At<AtkControl>().Init(attacker, stoneAttribute);
}

void UnitSkill::ScaleBy(int areaAttribute) const {
    // With the fallback of 1 the scale is 0.8; an attribute of 1.5 gives 1.2.
    GetNode().SetScale(skillOr(areaAttribute, 1) * kSkillScale);
}

Routine UnitSkill::OpenOnce(float seconds) {
    co_await Seconds(kWindUpSeconds);
    SetTrigger(true);
    co_await Seconds(seconds);
    GetNode().SetActive(false);
}

Routine UnitSkill::OpenInPulses(float closedSeconds) {
    // Counts the member itself down, so it has to be set before each run. At zero or less the area
    // never opens and the node goes off at once.
    for (; m_Count > 0; --m_Count) {
        co_await Seconds(kWindUpSeconds);
        SetTrigger(true);
        co_await Seconds(kPulseSeconds);
        SetTrigger(false);
        co_await Seconds(closedSeconds);
    }
    GetNode().SetActive(false);
}

void UnitSkill1Control::InitControl() {
    ScaleBy(skills::kAbsorbArea);
    // MoveControl counts this down as monsters enter, so it is filled afresh here; a fraction is
    // cut off.
    GetNode().At<MoveControl>().m_Count = static_cast<int>(skillOr(skills::kAbsorbCrops, kLeastAbsorbed));
    Begin(OpenOnce(skill(skills::kAbsorbDuration)), UnlockType::A_40);
}

void UnitSkill2Control::InitControl() {
    Arm(UnitType::Skill2, skills::kWateringStone);
    ScaleBy(skills::kWateringArea);
    m_Count = static_cast<int>(skillOr(skills::kWateringCount, m_Count));
    const float interval = skill(skills::kWateringInterval);
    // The interval runs from one opening to the next, so the wind-up and the pulse are taken off
    // it: 1 second leaves 0.8 closed. Without an interval the rest is 0.1, which makes a cycle of
    // 0.3.
    Begin(OpenInPulses(interval > 0 ? interval - (kWindUpSeconds + kPulseSeconds) : kRestSeconds), UnlockType::A_41);
}

void UnitSkill3Control::InitControl() {
    Arm(UnitType::Skill3, skills::kLightningStone);
    ScaleBy(skills::kLightningArea);
    Begin(OpenOnce(kPulseSeconds), UnlockType::A_42);
}

// No area attribute is applied here, so the band keeps the scale that its node already has.
void UnitSkill4Control::InitControl() {
    Arm(UnitType::Skill4, skills::kWaveStone);
    m_Count = static_cast<int>(skillOr(skills::kWaveCount, m_Count));
    Begin(OpenInPulses(kRestSeconds), UnlockType::A_43);
    PlaySound(AudioClipType::Alarm);
}

void UnitAutoSkillControl::InitControl() {
    const auto& machine = kAutoSkills[AutoSkillIndex(m_UnitRecord.unitType)];
    Arm(m_UnitRecord.unitType, 0);
    // The attribute multiplies the base scale: a range of 2 gives 0.345.
    GetNode().SetScale(kBaseScale * static_cast<float>(t(machine.range)));
    Begin(OpenOnce(kOpenSeconds), machine.counter);
}

} // namespace velmora
