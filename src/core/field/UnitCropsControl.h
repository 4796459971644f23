#pragma once

#include "core/field/Looks.h"
#include "core/field/UnitBase.h"

#include <array>

namespace velmora {

/// A carrot, a cabbage or a pumpkin. Two hits ripen it and the third harvests it, which is the game's main income.
///
/// Its children "CropsCarrot", "CropsCabbage" and "CropsPumpkin" each hold the stages "1" to "3".
class UnitCropsControl : public UnitBase {
public:
    static constexpr float kRestScale = 1.2f;

    /// An absorbing hit harvests at any stage. True when the crop is gone afterwards.
    bool Atk(bool absorb, UnitType attacker);

    /// Pay for one harvest.
    void CalculateGC(UnitType attacker);
    void CalculateEXP(UnitType attacker);

    /// Frees the cell.
    void MySetActive();

    /// A harvest by the robot may call collectors.
    static void AddCollect(UnitType attacker);

private:
    void Awake() override;
    void InitControl() override;

    void Harvest(UnitType attacker);

    Looks m_Kinds;
    std::array<Looks, 3> m_Stages; ///< Of each kind.
    const Looks* m_PTmp = nullptr; ///< The stages of the present kind.
};

} // namespace velmora
