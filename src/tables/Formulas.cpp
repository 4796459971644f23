/*
 * Holds the two formula helpers that need more than one call to PlayerValues or a header of their
 * own.
 */
#include "tables/Formulas.h"

#include "tables/SkillLevelConfig.h"
#include "toolkit/ToolsManager.h"

namespace velmora {

float formulas::skill(int id) {
    const SkillLevelInfo* row = PlayerValues::Get().GetSkillLevelInfo(id);
    return row ? row->val : 0;
}

int formulas::roll() {
    return ToolsManager::GetRandom10000();
}

} // namespace velmora
