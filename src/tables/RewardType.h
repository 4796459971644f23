#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// What a reward is paid in: nothing, coins counted in carrots (GC and GC2), gold bricks, skill stones, gems, a level
/// of the positive-energy medal, talent points.
VELMORA_ENUM(RewardType, E = 0, GC, GC2, GI, S, G, PE, T);

} // namespace velmora
