#pragma once

#include "platform/base/Geometry.h"
#include "toolkit/Callbacks.h"

namespace velmora {

/// Ready-made tweens of any node. Times are in seconds, and callbacks may be empty.
class ToolsTween {
public:
    /// The squash of something that is hit: from `start` to `end`, `loops` times, and then back at once.
    static void TweenScale(Node& object, Vec2 start, Vec2 end, int loops, float timer);

    // These three stop the node's other tweens first.

    static void CommonMoveX(Node& object, float endX, float duration, SystemCommandHandler call);
    static void CommonLocalMoveX(Node& object, float beginX, float endX, float duration);
    static void CommonScale(Node& object, Vec2 begin, float end, float duration);

    // Slides in from beyond the screen's edge.

    static void TweenBottomToTop(Node& object, float y);
    static void TweenRightToLeft(Node& object, float x);

    // A move of one second during which the node bounces to its full size: from its present size, from nothing, and in
    // the world from where it is.

    static void TweenMove2(Node& object, Vec2 start, Vec2 end);
    static void TweenMove(Node& object, Vec2 start, Vec2 end, SceneObjectHandler fun);
    static void TweenMove(Node& object, Vec2 end, SceneObjectHandler fun);

    /// Appears as with TweenMove, then fades away on its way to `target`.
    static void TweenMove3(Node& object, Vec2 start, Vec2 end, Node& target, SceneObjectHandler func);

    /// Fades the node's image to one alpha and then to the other, `loops` times.
    static void TweenFade(Node& object, float startFade, float endFade, int loops, float timer);

    static void CompleteTweens(Node& object);
};

} // namespace velmora
