/*
 * Writes the zone's buff into the record of a crop or gem that enters, and a factor of 1 when it
 * leaves. The unit carries the buff from then on, so the zone is not asked again at payment.
 */
#include "core/field/zones/BuffControl.h"

#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitGemControl.h"
#include "platform/scene/Node.h"

namespace velmora {
namespace {

void SetBuff(const Node& monster, BuffType type, double value) {
    if (auto* crop = monster.Get<UnitCropsControl>())
        crop->m_UnitRecord.SetBuffType(type, value);
    else if (auto* gem = monster.Get<UnitGemControl>())
        gem->m_UnitRecord.SetBuffType(type, value);
}

} // namespace

void BuffControl::AddBuff(const Node& monster) const {
    SetBuff(monster, buffType, buffVal);
}

void BuffControl::OnTriggerEnter(Collider& other) {
    if (const Node* monster = MonsterOf(other))
        AddBuff(*monster);
}

void BuffControl::OnTriggerExit(Collider& other) {
    // A gem that vanishes inside the zone ends up here as well, which is why it works out its
    // amount before it vanishes.
    if (const Node* monster = MonsterOf(other))
        SetBuff(*monster, buffType, 1);
}

} // namespace velmora
