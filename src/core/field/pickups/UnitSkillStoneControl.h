#pragma once

#include "core/field/Looks.h"
#include "core/field/pickups/UnitPickup.h"

namespace velmora {

/// A skill stone, with the looks "1" to "6". One hit pays it. How many stones it shows is rolled apart from how many
/// it pays.
class UnitSkillStoneControl : public UnitPickup {
public:
    /// A skill's hit, which counts only with the chance of that attribute; never when its level has no row.
    void AtkBySkill(int skillID);

    const Looks& GetLooks() const { return m_P1; }

private:
    void Awake() override;
    void InitControl() override;
    bool TakeHit() override;

    static int RollStones();

    Looks m_P1;
};

} // namespace velmora
