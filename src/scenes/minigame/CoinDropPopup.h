#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The coin-drop mini-game: its board, what is at stake, and the day's plays.
Blueprint CoinDropPopup();

} // namespace velmora
