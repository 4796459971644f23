#pragma once

#include "core/field/UnitPool.h"
#include "core/player/Field.h"
#include "platform/base/Geometry.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "tables/UnitType.h"

namespace velmora {

class UnitBase;
class UnitPlayerControl;
struct UnitInfo;

/// The farm field: the grid of crop cells, a pool of objects for each kind of unit, and the timer that spawns them. All
/// objects are made at the start. Cells are numbered row by row from the bottom left.
class BattleControl : public Component, public Singleton<BattleControl>, public Field {
public:
    static constexpr int kColumns = 17;
    static constexpr int kRows = 23;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kNoCell = -1;
    static constexpr float kSpacing = 0.7f;
    static constexpr Vec2 kFirstCell{kSpacing * (kColumns / -2), -10};

    void InitPos();

    void SetUnit() override;
    void SetAreaScale() override;
    void SetAtkSpeed() override;
    void SetMoveSpeed() override;
    void ShowExperience(Node& unit, double exp) override;

    /// A kind without a pool is logged and gives null.
    UnitPool* GetUnitPools(UnitType unitType);

    /// The kind's next object, even if that is live. Only Skill3 and Skill4 have forms, from 1 to 3.
    Node* GetUnitPool(UnitType unitType, int form = 0);

    /// In the field's space; its origin for what is no cell.
    Vec2 GetPos(int idx) const;

    /// A random cell; a random one with a crop; the one under the robot. The last two may be kNoCell.
    int GetIdx() const;
    int GetCropsByIdx();
    int GetPlayerByIdx() const;

    /// Spawns at most one unit of the kind, by the rules of the unit table.
    void AddUnits(UnitType unitType, UnitPool* pool = nullptr);

    /// Puts an object from a pool on a cell as that unit. Nothing of its earlier life is left.
    void Place(Node& object, const UnitInfo& info, int idx);

    // Set in the scene.
    UnitPlayerControl* m_UnitPlayerControl = nullptr;
    Node* m_P1 = nullptr;
    Node* m_T0 = nullptr;
    Node* m_T1 = nullptr;
    Node* m_T2 = nullptr;
    Node* m_T3 = nullptr;
    Node* m_T4 = nullptr;
    Node* m_Crops = nullptr;
    Node* m_Units = nullptr;

    std::vector<int> m_PosTmp;

    /// Seconds between two ticks of the spawn timer; read at the start.
    float m_UpdataTimer = 0.1f;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    void AddPool(const UnitInfo& info);
    Routine SpawnUnits();
    int ChooseCell(UnitType unitType);
    int ChooseCropCell() const;
    Node* ChooseObject(UnitType unitType, const UnitPool& pool, int idx);

    std::vector<Vec2> m_PosArray;
    std::vector<UnitBase*> m_CropControlsCache;
    OrderedMap<UnitType, UnitPool> m_UnitPools;
    RoutineHandle m_RoutineUpdata;
};

} // namespace velmora
