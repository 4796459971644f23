/*
 * Builds the field once and answers questions about it. Start makes the pools, InitPos lays out
 * the grid with one crop object for each cell, SetUnit gives the pools their limits, and only then
 * does the spawn timer begin. From then on objects are switched on and off rather than created. A
 * cell number ties everything together: it indexes the positions, the crop pool and the crop cache
 * alike, and the lookups translate between it and places on the field.
 */
#include "core/field/BattleControl.h"

#include "core/field/DamageNumberControl.h"
#include "core/field/UnitBase.h"
#include "core/field/UnitPlayerControl.h"
#include "platform/scene/Node.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

// Objects for each kind, or for each form of a kind that has forms.
constexpr int kPoolSize = 5;
constexpr float kMarkerDistance = 6;

bool HasForms(UnitType unitType) {
    return unitType == UnitType::Skill3 || unitType == UnitType::Skill4;
}

/// A template that did not load was logged then, and leaves its pool empty.
Node* AddCopy(std::vector<Node*>& objects, Node& parent, const Blueprint* blueprint) {
    if (!blueprint)
        return nullptr;
    Node& object = parent.Instantiate(*blueprint);
    object.SetActive(false);
    return objects.emplace_back(&object);
}

} // namespace

void BattleControl::Start() {
    m_UnitPools.Clear();
    // The first row of a kind supplies the blueprint for its pool, and later rows of that kind are
    // skipped. Crops are left out because InitPos makes one for each cell instead of five.
    for (const auto& [id, info] : Tables().m_UnitConfig->GetInfos())
        if (info.unitType != UnitType::Crops && !m_UnitPools.Contains(info.unitType))
            AddPool(info);
    // InitPos adds the crop pool, so it must come before SetUnit, which sets limits only on pools
    // that exist.
    InitPos();
    SetUnit();
    if (!m_RoutineUpdata)
        m_RoutineUpdata = StartRoutine(SpawnUnits());
}

void BattleControl::AddPool(const UnitInfo& info) {
    UnitPool& pool = m_UnitPools[info.unitType];
    for (int i = 0; i < kPoolSize; ++i) {
        if (HasForms(info.unitType)) {
            AddCopy(pool.lEx1, *m_Units, info.p1[0]);
            AddCopy(pool.lEx2, *m_Units, info.p1[1]);
            AddCopy(pool.lEx3, *m_Units, info.p1[2]);
        } else {
            AddCopy(pool.l, *m_Units, info.p);
        }
    }
}

void BattleControl::InitPos() {
    UnitPool& pool = m_UnitPools[UnitType::Crops];
    m_T1->SetPosition({kMarkerDistance, 0});
    m_T2->SetPosition({-kMarkerDistance, 0});
    m_T3->SetPosition({0, kMarkerDistance});
    m_T4->SetPosition({0, kFirstCell.y});

    m_PosArray.clear();
    // Cell 20 is row 1, column 3, so it lies at (-5.6 + 3 * 0.7, -10 + 0.7) = (-3.5, -9.3).
    Vec2 position = kFirstCell;
    for (int row = 0; row < kRows; ++row, position = {kFirstCell.x, position.y + kSpacing})
        for (int column = 0; column < kColumns; ++column, position.x += kSpacing)
            m_PosArray.push_back(position);

    m_CropControlsCache.clear();
    // Every cell gets the carrot's blueprint, because one crop object holds the looks of all three
    // kinds. The objects are added in cell order, and ChooseObject relies on that when it uses a
    // cell number as an index into this pool.
    const Blueprint* blueprint = Tables().m_UnitConfig->GetInfos(units::kCarrot)->p;
    for (int idx = 0; idx < kCells; ++idx) {
        if (Node* crop = AddCopy(pool.l, *m_Crops, blueprint)) {
            crop->SetName(Format("Crops_{0}", idx));
            crop->SetPosition(m_PosArray[idx]);
            m_CropControlsCache.push_back(&crop->At<UnitBase>());
        }
    }
}

void BattleControl::SetAreaScale() {
    m_UnitPlayerControl->SetAreaScale();
}

void BattleControl::SetAtkSpeed() {
    m_UnitPlayerControl->SetAtkSpeed();
}

void BattleControl::SetMoveSpeed() {
    m_UnitPlayerControl->SetMoveSpeed();
}

void BattleControl::ShowExperience(Node& unit, double exp) {
    ShowNumber(DamageType::Experience, unit, exp);
}

UnitPool* BattleControl::GetUnitPools(UnitType unitType) {
    UnitPool* pool = m_UnitPools.Find(unitType);
    if (!pool)
        OutLog::LogErrorFormat("unitType:{0}", unitType);
    return pool;
}

Node* BattleControl::GetUnitPool(UnitType unitType, int form) {
    UnitPool* pool = m_UnitPools.Find(unitType);
    Node* object = pool ? pool->Next(HasForms(unitType) ? form : 0) : nullptr;
    if (!object)
        OutLog::LogErrorFormat("unitType:{0}", unitType);
    return object;
}

Vec2 BattleControl::GetPos(int idx) const {
    return idx >= 0 && idx < std::ssize(m_PosArray) ? m_PosArray[idx] : Vec2{};
}

int BattleControl::GetIdx() const {
    return ToolsManager::GetRandom(0, kCells);
}

int BattleControl::GetCropsByIdx() {
    // The list is scratch space that is refilled on each call, so its contents mean nothing
    // between calls.
    m_PosTmp.clear();
    if (!GetUnitPools(UnitType::Crops))
        return kNoCell;
    for (const UnitBase* crop : m_CropControlsCache)
        if (crop->GetNode().IsActive())
            m_PosTmp.push_back(crop->m_UnitRecord.idx);
    return m_PosTmp.empty() ? kNoCell : m_PosTmp[ToolsManager::GetRandom(0, static_cast<int>(m_PosTmp.size()))];
}

// Half-way between two cells counts as the even one.
int BattleControl::GetPlayerByIdx() const {
    // Reverses the layout of InitPos. A robot at (-3.4, -9.2) gives about (3.14, 1.14), hence
    // column 3, row 1 and cell 3 + 17 = 20.
    const Vec2 place = (m_UnitPlayerControl->GetNode().GetPosition() - kFirstCell) / kSpacing;
    const long column = std::lrint(place.x);
    const long row = std::lrint(place.y);
    // Both axes are tested before they are combined, since column 17 of row 0 would otherwise pass
    // for cell 17, the first of row 1.
    const bool onGrid = column >= 0 && column < kColumns && row >= 0 && row < kRows;
    return onGrid ? static_cast<int>(column + row * kColumns) : kNoCell;
}

} // namespace velmora
