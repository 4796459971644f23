/*
 * Gives each hit a pulse before the subclass handles it, and switches a pickup's trigger together
 * with its node.
 */
#include "core/field/pickups/UnitPickup.h"

#include "platform/scene/Node.h"
#include "tables/Formulas.h"

namespace velmora {

bool UnitPickup::Atk(UnitType) {
    Pulse(1);
    return TakeHit();
}

void UnitPickup::Appear() {
    SetTrigger(true);
    GetNode().SetActive(true);
}

void UnitPickup::Vanish() {
    SetTrigger(false);
    GetNode().SetActive(false);
}

int UnitPickup::RollAmount(bool boostRuns, double tripleChance) {
    // Without the boost the triple chance is not even rolled; with it, a find is at least 2.
    if (!boostRuns)
        return 1;
    return tripleChance > formulas::roll() ? 3 : 2;
}

} // namespace velmora
