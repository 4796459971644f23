#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// How the game last began or ended. Saved by name.
VELMORA_ENUM(GameState, Empty = 0, NoviceStartGame, ReStartGame, DelReStartGame, StartGame, StopGame, OfflineGame, End);

} // namespace velmora
