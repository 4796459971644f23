#pragma once

#include "core/player/UserControl.h"
#include "tables/Formulas.h"

namespace velmora {

class FlyingIcons;

/// What the field's rules add to the tables' shorthand.
namespace formulas {

/// The amount with the factor of the coin boost, or of the experience boost, while that runs.
double withCoinBoost(double coins);
double withExpBoost(double exp);

/// What today's dice multiply coins by.
double diceFactor();

/// The value of a skill's attribute, or `fallback` when its level has no row.
float skillOr(int id, float fallback);

/// Counts one event for the achievements and statistics.
void count(UnlockType counter);

/// Null while there is no HUD.
FlyingIcons* flyingIcons();

} // namespace formulas

} // namespace velmora
