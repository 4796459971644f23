#pragma once

#include "core/field/Looks.h"
#include "core/field/pickups/UnitPickup.h"

#include <array>

namespace velmora {

/// A gem in its rock. Two hits crack that, and the third pays.
///
/// Its children "1" to "16" are ever more open rocks, each with an "Icon" for the gem.
class UnitGemControl : public UnitPickup {
private:
    void Awake() override;
    void InitControl() override;
    bool TakeHit() override;

    void Pay();

    Looks m_P1;
    std::array<int, 3> m_P2{}; ///< This gem's three stages, as indices of m_P1.
};

} // namespace velmora
