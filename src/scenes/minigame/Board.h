#pragma once

#include "platform/scene/Blueprint.h"

/// The mini-game's board, in three pieces that lie side by side in the popup, which is their physics world. Each is
/// placed around the board's centre, given from the popup's. Every gap on the board is wider than the coin, wherever
/// the sliding pegs are; CoinDropTest tells whether a change keeps the drops short and the slots fair.
namespace velmora::board {

inline constexpr Vec2 kSize{900, 1180};

/// Those of the physics world. The board is large, and a drop should take about five seconds.
inline constexpr float kUnitsPerMetre = 100;
inline constexpr float kGravity = 62;

/// "Board": the walls and the pegs.
Blueprint PegBoard(Vec2 centre);

/// "BottomGred": the five slots and the dividers between them.
Blueprint Slots(Vec2 centre);

/// "10001", at home.
Blueprint Coin(Vec2 centre);

} // namespace velmora::board
