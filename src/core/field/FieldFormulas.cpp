/*
 * Small helpers that join the player's state with the tables, so that the field's rules read as
 * plain arithmetic.
 */
#include "core/field/FieldFormulas.h"

#include "core/frame/BaseControl.h"
#include "tables/AchievementConfig.h"
#include "tables/DiceConfig.h"
#include "tables/GameConfig.h"
#include "tables/SkillLevelConfig.h"

namespace velmora {

double formulas::withCoinBoost(double coins) {
    return Player().IsBoostRunning(UT106) ? coins * t(UT108) : coins;
}

double formulas::withExpBoost(double exp) {
    return Player().IsBoostRunning(UT110) ? exp * t(UT112) : exp;
}

double formulas::diceFactor() {
    // The dice value is a percentage on top of the full amount, so 0 changes nothing.
    return Tables().m_DiceConfig->GetDiceVal() / 100 + 1;
}

float formulas::skillOr(int id, float fallback) {
    const SkillLevelInfo* row = Player().GetSkillLevelInfo(id);
    // A row whose value is 0 gives 0, not the fallback.
    return row ? row->val : fallback;
}

void formulas::count(UnlockType counter) {
    Tables().m_AchievementConfig->SetUnlockTypeValue(counter, 1);
}

FlyingIcons* formulas::flyingIcons() {
    return FindBar(&BaseControl::GetFloatingView);
}

} // namespace velmora
