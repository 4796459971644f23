/*
 * Decides when a unit appears, on which cell and with which object. SpawnUnits counts down each
 * kind's pool and calls AddUnits when its time is up and it is below its limit. AddUnits asks the
 * unit table for an id, picks a cell, then an object, and hands both to Place, which resets the
 * object and starts its new life. An attempt may come to nothing at several steps, and the next
 * one then waits for a full countdown.
 */
#include "core/audio/AudioSourceControl.h"
#include "core/field/BattleControl.h"
#include "core/field/FieldFormulas.h"
#include "core/field/UnitCollectControl.h"
#include "core/field/skills/UnitSkillControls.h"
#include "platform/scene/Tween.h"
#include "tables/GameConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

using namespace formulas;
using enum UnitType;

/// What one tick takes off a countdown.
constexpr float kTickSeconds = 0.1f;

/// The cells on which auto-skills 1 to 4 begin, without the last.
constexpr std::pair<int, int> kAutoSkillCells[] = {{68, 84}, {170, 186}, {272, 288}, {379, 390}};

// Collect7 and Collect8 are tested singly, so their place in the enum does not matter.
bool IsCollector(UnitType unitType) {
    return (unitType >= Collect1 && unitType <= Collect6) || unitType == Collect7 || unitType == Collect8;
}

/// Calls `visit` for each kind that the timer spawns.
template <class Visit>
void ForEachTimed(OrderedMap<UnitType, UnitPool>& pools, Visit visit) {
    // Goes by the enum and not by the pools' own order, so crops come first in each tick and a
    // collector can already land on a crop that has just grown.
    for (int kind = static_cast<int>(Crops); kind < static_cast<int>(End); ++kind)
        if (UnitPool* pool = pools.Find(UnitType{kind}))
            visit(UnitType{kind}, *pool);
}

int ChooseForm(float forms) {
    // A value of 2 draws form 1 or 2, a value of 3 draws 1 to 3, and anything else gives form 1.
    return forms == 2 || forms == 3 ? ToolsManager::GetRandom(1, static_cast<int>(forms) + 1) : 1;
}

bool LacksItsComponent(const Node& object, UnitType unitType) {
    return (IsCollector(unitType) && !object.Get<UnitCollectControl>()) ||
           (unitType == Skill1 && !object.Get<UnitSkill1Control>()) ||
           (unitType == Skill2 && !object.Get<UnitSkill2Control>());
}

} // namespace

void BattleControl::SetUnit() {
    ForEachTimed(m_UnitPools, [](UnitType unitType, UnitPool& pool) {
        const UnitConfig& rules = *Tables().m_UnitConfig;
        // The running countdown is left alone, so a changed interval takes effect when the present
        // one has run out.
        pool.maxCD = static_cast<float>(rules.GetUnitCommon(UnitCommon::CD, unitType));
        pool.maxCount = static_cast<int>(rules.GetUnitCommon(UnitCommon::Count, unitType));
    });
}

Routine BattleControl::SpawnUnits() {
    const Seconds tick(m_UpdataTimer);
    while (true) {
        co_await tick;
        ForEachTimed(m_UnitPools, [this](UnitType unitType, UnitPool& pool) {
            // The step is fixed and does not follow m_UpdataTimer; with both at 0.1 the countdown
            // is in seconds. A countdown of 0.25 ends on the third tick.
            pool.cd -= kTickSeconds;
            if (pool.cd > 0)
                return;
            // Restarted even when the kind is at its limit or the attempt fails, so there is one
            // chance in each interval. The limit is checked only here, and direct callers of
            // AddUnits, such as a harvest that calls collectors, are not held to it.
            pool.cd = pool.maxCD;
            if (pool.GetCount() < pool.maxCount)
                AddUnits(unitType, &pool);
        });
    }
}

void BattleControl::AddUnits(UnitType unitType, UnitPool* pool) {
    if (!pool && !(pool = GetUnitPools(unitType)))
        return;
    const UnitConfig& rules = *Tables().m_UnitConfig;
    const int id = static_cast<int>(rules.GetUnitCommon(UnitCommon::ID, unitType));
    // An id of 0 or one without a row ends the attempt without a log entry.
    const UnitInfo* info = id != 0 ? rules.GetInfos(id) : nullptr;
    if (!info)
        return;

    if (unitType == SkillStone || unitType == Gem)
        PlaySound(unitType == Gem ? AudioClipType::PromptGem : AudioClipType::PromptSkillStone);
    // The cell comes before the object because a crop's object is the one that belongs to its
    // cell.
    const int idx = ChooseCell(unitType);
    Node* object = ChooseObject(unitType, *pool, idx);
    if (!object)
        return;
    if (LacksItsComponent(*object, unitType)) {
        OutLog::LogErrorFormat("UnitType:{0}", unitType);
        // A collector with a live crop to stand on is still placed; without one it has no cell.
        if (idx == kNoCell) {
            OutLog::LogErrorFormat("unitType:{0},idx:{1}", unitType, idx);
            return;
        }
    }
    Place(*object, *info, idx);
}

int BattleControl::ChooseCell(UnitType unitType) {
    if (unitType == Crops)
        return ChooseCropCell();
    if (IsCollector(unitType))
        return GetCropsByIdx();
    if (unitType < AutoSkill1)
        return GetIdx();
    // The index must be 0 to 3. The ranges each lie within one row: 68 to 83 are columns 0 to 15
    // of row 4, and 379 to 389 are columns 5 to 15 of row 22.
    const auto [first, end] = kAutoSkillCells[AutoSkillIndex(unitType)];
    return ToolsManager::GetRandom(first, end);
}

int BattleControl::ChooseCropCell() const {
    // A robot that stands off the grid gives kNoCell, and the crop then falls back to a random
    // cell.
    const int underRobot = sum(UT014, UT223, UT224) >= roll() ? GetPlayerByIdx() : kNoCell;
    return underRobot != kNoCell ? underRobot : GetIdx();
}

// Null when this attempt comes to nothing.
Node* BattleControl::ChooseObject(UnitType unitType, const UnitPool& pool, int idx) {
    Node* object = nullptr;
    if (unitType == Crops) {
        object = idx < std::ssize(pool.l) ? pool.l[idx] : nullptr;
        // An occupied cell is an ordinary miss and is not logged. With 100 of the 391 cells taken,
        // about a quarter of the random picks end here, so growth slows as the field fills.
        if (object && object->IsActive())
            return nullptr;
    } else if (unitType == Skill3 || unitType == Skill4) {
        const auto* forms =
            PlayerValues::Get().GetSkillLevelInfo(unitType == Skill3 ? skills::kLightningForm : skills::kWaveForm);
        if (!forms)
            return nullptr;
        object = GetUnitPool(unitType, ChooseForm(forms->val));
    } else {
        object = GetUnitPool(unitType);
    }

    if (!object)
        OutLog::LogErrorFormat("unitType:{0},idx:{1}", unitType, idx);
    return object;
}

// Switching the object off first ends its routines and takes it out of every zone and area.
void BattleControl::Place(Node& object, const UnitInfo& info, int idx) {
    object.SetActive(false);
    // A tween left over from the earlier life would go on changing the object after the reset
    // below.
    Tweens::Get().Kill(object);
    object.SetScale(1);
    object.SetPosition(GetPos(idx));
    object.SetActive(true);

    if (UnitBase* unit = object.Get<UnitBase>()) {
        // Init comes last: it may start routines, which switching the object off would end, and a
        // crop sets its own scale over the 1 given above.
        unit->Init(info.Id, info.unitType, idx);
    } else {
        OutLog::LogErrorFormat("物体未挂载 UnitBase 子类组件! unitType:{0},name:{1}", info.unitType, object.GetName());
        OutLog::LogErrorFormat("unitType:{0},namm:{1}", info.unitType, object.GetName());
    }
}

} // namespace velmora
