#pragma once

#include "platform/scene/Tween.h"
#include "toolkit/Callbacks.h"

namespace velmora {

class Canvas;

/// Flies one element of the interface onto another. Times are in seconds.
class UITweenUtility {
public:
    /// Swells on the way, arrives after `duration`, and is back to its size and given to `func` a fifth later.
    static TweenId MoveAndScaleToUI(Node& moving, const Node& target, float duration, SceneObjectHandler func);

    /// Nothing moves that is not on a canvas.
    static TweenId MoveToUI(Node& moving, const Node& target, float duration);
    static TweenId MoveToUIWithEffects(Node& moving, const Node& target, float duration, Ease ease);

    /// The anchored position at which `moving` lies on `target`. All canvases share one space, so `canvas` may be any.
    static Vec2 GetUITargetPosition(const Node& moving, const Node& target, const Canvas* canvas = nullptr);
    static Vec2 GetUIWorldPosition(const Node& element, const Canvas* canvas = nullptr);
};

} // namespace velmora
