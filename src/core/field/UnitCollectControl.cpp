/*
 * Waits briefly, switches its trigger on for two seconds and then returns to the pool, hitting
 * each crop that enters meanwhile.
 */
#include "core/field/UnitCollectControl.h"

#include "core/field/FieldFormulas.h"
#include "core/field/UnitCropsControl.h"
#include "platform/scene/Node.h"

namespace velmora {
namespace {

using namespace formulas;

int HitsOf(UnitType collector) {
    switch (collector) {
    // Rolled anew for each crop. Three hits harvest even a seedling: two ripen it and the third
    // takes it.
    case UnitType::Collect1: return gem(gems::kFullCollect) >= roll() ? 3 : 1;
    case UnitType::Collect5: return 2;
    case UnitType::Collect6:
    case UnitType::Collect7:
    case UnitType::Collect8: return 3;
    default: return 1;
    }
}

} // namespace

void UnitCollectControl::InitControl() {
    SetTrigger(false);
    StartRoutine(ATK());
}

Routine UnitCollectControl::ATK() {
    co_await Seconds(0.1f);
    SetTrigger(true);
    co_await Seconds(2);
    GetNode().SetActive(false);
}

void UnitCollectControl::OnTriggerEnter(Collider& other) {
    if (Node* monster = MonsterOf(other))
        AtkMonster(*monster);
}

void UnitCollectControl::AtkMonster(Node& monster) const {
    auto* crop = monster.Get<UnitCropsControl>();
    if (!crop)
        return;
    // Stops once the crop is gone. The attacker is Empty, so a collector's harvest never calls
    // further collectors.
    for (int hits = HitsOf(m_UnitRecord.unitType); hits > 0; --hits)
        if (crop->Atk(false, UnitType::Empty))
            break;
    if (m_UnitRecord.unitType == UnitType::Collect6)
        count(UnlockType::A_34);
}

} // namespace velmora
