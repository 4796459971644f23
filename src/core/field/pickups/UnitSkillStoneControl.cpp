/*
 * Shows a rolled number of stones and pays on the first hit that gets through. A direct Atk always
 * does, while AtkBySkill first has to win its chance roll. The payout is rolled anew in TakeHit,
 * so a boost that starts or ends in the meantime still changes it.
 */
#include "core/field/pickups/UnitSkillStoneControl.h"

#include "core/field/FieldFormulas.h"
#include "core/frame/Bars.h"
#include "tables/SkillLevelConfig.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr int kLookCount = 6;

/// The children that show one, two and three stones.
constexpr int kChildOfAmount[] = {2, 3, 5};

} // namespace

void UnitSkillStoneControl::Awake() {
    m_P1 = Looks(GetNode(), "{0}", kLookCount);
}

void UnitSkillStoneControl::InitControl() {
    // Children are named from 1 but looks are indexed from 0: a roll of 3 picks child 5, which is
    // look 4.
    m_P1.Show(kChildOfAmount[RollStones() - 1] - 1);
    Appear();
}

void UnitSkillStoneControl::AtkBySkill(int skillID) {
    const SkillLevelInfo* chance = Player().GetSkillLevelInfo(skillID);
    if (chance && chance->val >= roll())
        Atk(UnitType::Empty);
}

bool UnitSkillStoneControl::TakeHit() {
    Vanish();
    const int stones = RollStones();
    if (FlyingIcons* icons = flyingIcons())
        icons->ShowSkillStone(GetNode(), m_UnitRecord.id);
    Player().AddSkillStone(stones, false);
    return false;
}

int UnitSkillStoneControl::RollStones() {
    return RollAmount(Player().IsBoostRunning(UT127), t(UT130));
}

} // namespace velmora
