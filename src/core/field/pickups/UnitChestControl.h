#pragma once

#include "core/field/Looks.h"
#include "core/field/pickups/UnitPickup.h"

namespace velmora {

/// A chest. The first hit opens it and fixes its coins and experience, which it pays half a second later.
///
/// Its children "Chest1" (the ordinary one) and "Chest2" each hold "1", closed, and "2", open.
class UnitChestControl : public UnitPickup {
private:
    void Awake() override;
    void InitControl() override;
    bool TakeHit() override;

    void Open();
    void Pay();
    Routine TimerControl();

    Looks m_P1;
    Looks m_P2;
    const Looks* m_PTmp = nullptr;
    double m_Coin = 0;
    double m_EXP = 0;
};

} // namespace velmora
