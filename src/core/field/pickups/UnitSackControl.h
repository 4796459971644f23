#pragma once

#include "core/field/Looks.h"
#include "core/field/pickups/UnitPickup.h"

namespace velmora {

/// A sack of coins in one of four sizes, "Sack1/1" to "Sack4/1". One hit pays it.
class UnitSackControl : public UnitPickup {
private:
    void Awake() override;
    void InitControl() override;
    bool TakeHit() override;

    Looks m_Sizes;
};

} // namespace velmora
