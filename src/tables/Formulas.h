#pragma once

#include "tables/Ids.h"
#include "tables/PlayerValues.h"

namespace velmora {

/// Shorthand that lets a rule read as its formula. With `using namespace formulas` in a source file: `t(UT011) +
/// gem(gems::kCabbageChance) >= roll()`.
namespace formulas {

using enum EffectType;

// clang-format off
inline double t(EffectType node) { return PlayerValues::Get().GetMyTreeValue(node); }
inline int level(EffectType node) { return PlayerValues::Get().GetMyTreeLevel(node); }
inline double talent(int id) { return PlayerValues::Get().GetTalentValue(id); }
inline int talentLevel(int id) { return PlayerValues::Get().CheckTalent(id); }
inline double gem(int id) { return PlayerValues::Get().GetGemValue(id); }
inline int skillLevel(int id) { return PlayerValues::Get().GetSkillDatas(id); }
inline SavedFigures saved() { return PlayerValues::Get().GetFigures(); }
// clang-format on

/// The value of a skill's attribute at its saved level; 0 when that level has no row.
float skill(int id);

/// A fresh draw from 1 to 10000.
int roll();

/// The values of those nodes, added from left to right.
template <class... Nodes>
double sum(Nodes... nodes) {
    return (... + t(nodes));
}

} // namespace formulas

} // namespace velmora
