#pragma once

#include "platform/base/Geometry.h"
#include "toolkit/Callbacks.h"

#include <cstdint>

namespace velmora {

class CanvasGroup;
class Component;
class Graphic;
class Text;

/// Fades and flourishes for the interface. Times are in seconds, and callbacks may be empty.
class UITweenTools {
public:
    /// Stops the tweens of the component's node, with `complete` at their ends.
    static void SafeKill(const Component* component, bool complete = false);

    /// The group takes no touches while it fades, nor once it has faded out.
    static void UI_FadeIn(CanvasGroup& group, float duration, MyDelegateFun onComplete, bool ignoreTimeScale);
    static void UI_FadeOut(CanvasGroup& group, float duration, MyDelegateFun onComplete, bool ignoreTimeScale);

    // These four ignore the clock's time scale.

    static void UI_PopUp(Node& rect, float duration, MyDelegateFun onComplete);
    static void UI_SlideIn(Node& rect, Vec2 start, Vec2 target, float duration, MyDelegateFun onComplete);
    static void UI_BtnClickPunch(Node& node, float punchFactor, float duration);
    static void UI_TextCountTo(Text& text, std::int64_t start, std::int64_t end, float duration, std::string prefix);

    // These two never end. `speed` is in degrees a second.

    static void UI_PingPongFlash(Graphic& graphic, float minAlpha, float duration);
    static void UI_AlwaysRotate(Node& node, float speed);
};

} // namespace velmora
