#pragma once

#include "core/field/UnitBase.h"
#include "tables/UnlockType.h"

namespace velmora {

/// A unit that hits for a short time without the robot, through the area on its own node.
class UnitSkill : public UnitBase {
public:
    /// How long an area stays closed before it opens.
    static constexpr float kWindUpSeconds = 0.1f;

protected:
    /// Closes the area, starts `attack` and counts the spawn.
    void Begin(Routine attack, UnlockType counter);

    void Arm(UnitType attacker, int stoneAttribute) const;
    void ScaleBy(int areaAttribute) const;

    Routine OpenOnce(float seconds);
    Routine OpenInPulses(float closedSeconds);

    int m_Count = 0; ///< Pulses left.
};

/// Absorbing: harvests the first few crops in its circle at once, through a MoveControl.
class UnitSkill1Control : public UnitSkill {
    void InitControl() override;
};

/// Quick watering: hits all in its circle several times.
class UnitSkill2Control : public UnitSkill {
    void InitControl() override;
};

/// Lightning: strikes its circle once.
class UnitSkill3Control : public UnitSkill {
    void InitControl() override;
};

/// The wave: pulses through a band across the field.
class UnitSkill4Control : public UnitSkill {
    void InitControl() override;
};

/// One of the four machines, from the growth tree or from a talent, that work a row for three seconds.
class UnitAutoSkillControl : public UnitSkill {
public:
    static constexpr float kBaseScale = 0.1725f;
    static constexpr float kOpenSeconds = 3;

private:
    void InitControl() override;
};

/// Which of the four machines that kind of auto-skill is, from 0.
constexpr int AutoSkillIndex(UnitType unitType) {
    return (static_cast<int>(unitType) - static_cast<int>(UnitType::AutoSkill1)) % 4;
}

} // namespace velmora
