#pragma once

#include "platform/scene/Component.h"
#include "tables/UnitType.h"

namespace velmora {

class UnitCropsControl;

/// Deals one hit to each unit that enters the area on its node: the robot's, a skill's or an auto-skill's.
class AtkControl : public Component {
public:
    void Init(UnitType unitType, int skillID);

    /// A missing or inactive unit is ignored.
    void AtkMonster(Node* monster) const;

    /// Decides whether the hit harvests the crop at once, and whether the robot calls for a collector.
    void ProcessCropsAttack(UnitCropsControl& crop) const;

    UnitType m_UnitType = UnitType::Empty;

    /// The attribute with the chance that a hit collects a skill stone; 0 when it always does.
    int m_SkillID = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace velmora
