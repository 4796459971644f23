/*
 * Declares two popup builders, each laying out the boost it is given.
 */
#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

struct DailyBoost;
struct TimedBoost;

Blueprint TimedBoostPopup(const TimedBoost& boost);
Blueprint DailyBoostPopup(const DailyBoost& boost);

} // namespace velmora
