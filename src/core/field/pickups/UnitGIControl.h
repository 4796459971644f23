#pragma once

#include "core/field/pickups/UnitPickup.h"

namespace velmora {

/// A gold brick, the child "0". Each hit digs out a share of it, and at 100 % it is the player's.
class UnitGIControl : public UnitPickup {
private:
    void InitControl() override;
    bool TakeHit() override;

    double m_AtkCount = 0; ///< Percent dug out.
    double m_Ut133 = 0;    ///< Percent for each hit.
};

} // namespace velmora
