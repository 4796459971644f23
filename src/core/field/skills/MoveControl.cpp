/*
 * Spends a limited number of hits on the monsters that enter the trigger; a crop is hit outright,
 * a skill stone only through its chance roll.
 */
#include "core/field/skills/MoveControl.h"

#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitSkillStoneControl.h"
#include "platform/scene/Node.h"

namespace velmora {

void MoveControl::OnTriggerEnter(Collider& other) {
    if (Node* monster = MonsterOf(other))
        MoveCallBack(*monster);
}

void MoveControl::MoveCallBack(Node& monster) {
    if (m_Count <= 0)
        return;
    // Spent before the kind of monster is known, so a stone whose roll fails uses up a hit too.
    --m_Count;
    AtkMonster(monster);
}

void MoveControl::AtkMonster(Node& monster) const {
    if (auto* crop = monster.Get<UnitCropsControl>())
        crop->Atk(true, UnitType::Empty);
    else if (auto* stone = monster.Get<UnitSkillStoneControl>())
        stone->AtkBySkill(m_SkillID);
}

} // namespace velmora
