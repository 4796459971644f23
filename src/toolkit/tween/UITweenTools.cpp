/*
 * Plays fades, pops, slides, punches and counts on interface nodes through the shared Tweens
 * player. Both fades go through FadeGroup, which stops the node's other tweens, shuts touches off
 * and settles them again on completion. The group or text is held by reference, so it must outlive
 * its tween. The endless flash and rotation follow the clock's time scale, and a fade does so
 * unless told otherwise.
 */
#include "toolkit/tween/UITweenTools.h"

#include "platform/scene/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "toolkit/text/NumberText.h"

namespace velmora {
namespace {

void SetTouchable(CanvasGroup& group, bool touchable) {
    group.m_Interactable = touchable;
    group.m_BlocksTouches = touchable;
}

void FadeGroup(CanvasGroup& group, Tween fade, bool touchableAfter, MyDelegateFun onComplete) {
    // An earlier fade is stopped where it stands, not brought to its end, so the new one goes on
    // from the alpha reached.
    UITweenTools::SafeKill(&group);
    SetTouchable(group, false);
    fade.OnComplete([&group, touchableAfter, onComplete] {
        // Set before the callback runs, which therefore finds the group in its final state and may
        // still change it.
        SetTouchable(group, touchableAfter);
        if (onComplete)
            onComplete();
    });
    Tweens::Get().Play(group.GetNode(), std::move(fade));
}

} // namespace

void UITweenTools::SafeKill(const Component* component, bool complete) {
    if (!component)
        return;
    // Completing has to come first, as after the kill there would be no tween left to bring to its
    // end.
    if (complete)
        Tweens::Get().Complete(component->GetNode());
    Tweens::Get().Kill(component->GetNode());
}

void UITweenTools::UI_FadeIn(CanvasGroup& group, float duration, MyDelegateFun onComplete, bool ignoreTimeScale) {
    FadeGroup(group, Tween::Fade(1, duration).Eased(Ease::OutCubic).Unscaled(ignoreTimeScale), true, onComplete);
}

void UITweenTools::UI_FadeOut(CanvasGroup& group, float duration, MyDelegateFun onComplete, bool ignoreTimeScale) {
    FadeGroup(group, Tween::Fade(0, duration).Eased(Ease::InCubic).Unscaled(ignoreTimeScale), false, onComplete);
}

void UITweenTools::UI_PopUp(Node& rect, float duration, MyDelegateFun onComplete) {
    rect.SetScale(0);
    Tweens::Get().Play(rect, Tween::Scale(1, duration).Eased(Ease::OutBack).Unscaled().OnComplete(onComplete));
}

void UITweenTools::UI_SlideIn(Node& rect, Vec2 start, Vec2 target, float duration, MyDelegateFun onComplete) {
    rect.SetAnchoredPosition(start);
    Tweens::Get().Play(rect,
                       Tween::MoveAnchored(target, duration).Eased(Ease::OutQuint).Unscaled().OnComplete(onComplete));
}

void UITweenTools::UI_BtnClickPunch(Node& node, float punchFactor, float duration) {
    constexpr int kVibrato = 10;
    constexpr float kElasticity = 1;
    // A punch that is still running is brought to its end first, so that quick taps do not start
    // from a half-swollen node.
    Tweens::Get().Complete(node);
    Tweens::Get().Play(node, Tween::PunchScale(punchFactor, duration, kVibrato, kElasticity).Unscaled());
}

void UITweenTools::UI_TextCountTo(Text& text, std::int64_t start, std::int64_t end, float duration,
                                  std::string prefix) {
    text.SetText(prefix + std::to_string(start));
    const auto show = [&text, start, end, prefix](float t) {
        // The last step takes `end` itself, so that no rounding in the interpolation can alter the
        // final number. Halfway from 0 to 2469 the value is 1234.5, which rounds to 1235 and shows
        // as "1,235".
        const std::int64_t value = t < 1 ? std::llround(Lerp<long double>(start, end, t)) : end;
        text.SetText(prefix + GroupThousands(std::to_string(value)));
    };
    Tweens::Get().Play(text.GetNode(), Tween::Custom(duration, show).Eased(Ease::OutQuad).Unscaled());
}

void UITweenTools::UI_PingPongFlash(Graphic& graphic, float minAlpha, float duration) {
    Tweens::Get().Play(graphic.GetNode(),
                       Tween::Fade(minAlpha, duration).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo));
}

void UITweenTools::UI_AlwaysRotate(Node& node, float speed) {
    // One loop is one second, and each begins where the last one ended: from 30 degrees at speed
    // 90 the node reaches 120, then 210. The linear ease keeps the rate even; any other would make
    // it pulse every second.
    Tween second = Tween::Rotate(node.GetRotation() + speed, 1);
    Tweens::Get().Play(node, second.Eased(Ease::Linear).Loops(Tween::kForever, LoopType::Incremental));
}

} // namespace velmora
