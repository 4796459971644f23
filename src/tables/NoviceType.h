#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// The steps of the tutorial.
VELMORA_ENUM(NoviceType, Empty = 0, S1, S2, S3, S4, S5, S6, S7, S8, S9, End);

/// A step is open (N) until its reward is claimed (B).
VELMORA_ENUM(InfoState, N = 0, U, B);

} // namespace velmora
