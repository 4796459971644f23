/*
 * Passes a hit on to whatever was touched: a crop, a skill stone or another pickup. Init must set
 * the attacker's type and skill id first, as they decide how the target reacts. Collisions and
 * direct calls both go through AtkMonster, and for crops the chances of an instant harvest and of
 * a called collector are rolled there.
 */
#include "core/field/AtkControl.h"

#include "core/field/BattleControl.h"
#include "core/field/FieldFormulas.h"
#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitSkillStoneControl.h"
#include "platform/scene/Node.h"

namespace velmora {
namespace {

using namespace formulas;

// The second chance gets its own roll, and only after the first has failed, so one call adds at
// most one kind of collector.
void MaybeCallCollector() {
    if (sum(UT002, UT213) > roll())
        BattleControl::Instance->AddUnits(UnitType::Collect5);
    else if (sum(UT045, UT222) > roll())
        BattleControl::Instance->AddUnits(UnitType::Collect6);
}

} // namespace

void AtkControl::Init(UnitType unitType, int skillID) {
    m_UnitType = unitType;
    m_SkillID = skillID;
}

void AtkControl::OnTriggerEnter(Collider& other) {
    AtkMonster(MonsterOf(other));
}

void AtkControl::AtkMonster(Node* monster) const {
    // MonsterOf may find nothing, and a target that is already switched off must not be hit again.
    if (!monster || !monster->IsActive())
        return;
    if (auto* crop = monster->Get<UnitCropsControl>())
        ProcessCropsAttack(*crop);
    else if (auto* stone = monster->Get<UnitSkillStoneControl>(); stone && m_SkillID != 0)
        stone->AtkBySkill(m_SkillID);
    else if (auto* pickup = monster->Get<UnitPickup>())
        pickup->Atk(m_UnitType);
}

void AtkControl::ProcessCropsAttack(UnitCropsControl& crop) const {
    bool absorb = false;
    if (m_UnitType == UnitType::Skill3) {
        // The cast drops the fraction, so a chance of 12.9 counts as 12. A roll equal to the
        // chance succeeds here, unlike in MaybeCallCollector.
        absorb = static_cast<int>(skill(skills::kLightningHarvest)) >= roll();
    } else if (m_UnitType == UnitType::Player) {
        // The gem and the talent are separate chances, and the talent rolls only if the gem fails.
        // A collector is considered only when both have failed.
        absorb = gem(gems::kInstantHarvest) >= roll() || talent(talents::kInstantHarvest) >= roll();
        if (!absorb)
            MaybeCallCollector();
    }
    crop.Atk(absorb, m_UnitType);
}

} // namespace velmora
