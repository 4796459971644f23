/*
 * Builds moves, scales and fades out of Tween pieces and hands them to the one shared Tweens
 * player, which files them under the node they move. Where a start position or scale is given, it
 * is written to the node before the tween is played. Completion callbacks hold the node by
 * reference, so the node must still exist when they run. TweenMove3 works in two stages, the
 * second played from the callback of the first.
 */
#include "toolkit/tween/ToolsTween.h"

#include "platform/scene/Tween.h"
#include "platform/ui/Image.h"
#include "toolkit/tween/NodeCallback.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kBelowScreen = -2000;
constexpr float kRightOfScreen = 1000;
constexpr float kArrivalSeconds = 1;

/// The move, with a bounce to full size.
Tween Arrival(Tween move) {
    // The scale gets its own ease before it is joined, so the size bounces while the place follows
    // OutExpo.
    return move.Eased(Ease::OutExpo).Join(Tween::Scale(1, kArrivalSeconds).Eased(Ease::OutBounce));
}

// Reads the image's colour afresh at each step and replaces only its alpha, so a tint that changes
// meanwhile is kept. From 1 to 0.5, the alpha is 0.75 at t = 0.5.
Tween FadeImage(Image& image, float from, float to, float seconds) {
    return Tween::Custom(
        seconds, [&image, from, to](float t) { image.SetColor(image.GetColor().WithAlpha(Lerp(from, to, t))); });
}

} // namespace

void ToolsTween::TweenScale(Node& object, Vec2 start, Vec2 end, int loops, float timer) {
    object.SetScale(start);
    const auto restore = [&object, start] { object.SetScale(start); };
    Tweens::Get().Play(object, Tween::Scale(end, timer).Eased(Ease::InOutCubic).Loops(loops).OnComplete(restore));
}

void ToolsTween::CommonMoveX(Node& object, float endX, float duration, SystemCommandHandler call) {
    const auto confirm = [call] {
        if (call)
            call(CallbackType::Confirm);
    };
    Tweens::Get().Kill(object);
    Tweens::Get().Play(object, Tween::MoveWorldX(endX, duration).Eased(Ease::OutBounce).OnComplete(confirm));
}

void ToolsTween::CommonLocalMoveX(Node& object, float beginX, float endX, float duration) {
    Tweens::Get().Kill(object);
    // Placed after the kill, so that no earlier tween can write over the starting point. The node
    // keeps its y.
    object.SetPosition({beginX, object.GetPosition().y});
    Tweens::Get().Play(object, Tween::MoveX(endX, duration).Eased(Ease::OutBounce));
}

void ToolsTween::CommonScale(Node& object, Vec2 begin, float end, float duration) {
    Tweens::Get().Kill(object);
    object.SetScale(begin);
    Tweens::Get().Play(object, Tween::Scale(end, duration));
}

void ToolsTween::TweenBottomToTop(Node& object, float y) {
    object.SetPosition({object.GetPosition().x, kBelowScreen});
    Tweens::Get().Play(object, Tween::MoveY(y, kSlideSeconds).Eased(Ease::OutQuart));
}

void ToolsTween::TweenRightToLeft(Node& object, float x) {
    object.SetPosition({kRightOfScreen, object.GetPosition().y});
    Tweens::Get().Play(object, Tween::MoveX(x, kSlideSeconds).Eased(Ease::OutQuart));
}

void ToolsTween::TweenMove2(Node& object, Vec2 start, Vec2 end) {
    object.SetPosition(start);
    Tweens::Get().Play(object, Arrival(Tween::Move(end, kArrivalSeconds)));
}

void ToolsTween::TweenMove(Node& object, Vec2 start, Vec2 end, SceneObjectHandler fun) {
    object.SetPosition(start);
    // Arrival only scales up to 1, so the node must be shrunk to nothing here to grow from there.
    object.SetScale(0);
    Tweens::Get().Play(object, Arrival(Tween::Move(end, kArrivalSeconds)).OnComplete(HandOver(object, fun)));
}

// Here `end` is in world coordinates, and neither place nor size is set beforehand.
void ToolsTween::TweenMove(Node& object, Vec2 end, SceneObjectHandler fun) {
    Tweens::Get().Play(object, Arrival(Tween::MoveWorld(end, kArrivalSeconds)).OnComplete(HandOver(object, fun)));
}

void ToolsTween::TweenMove3(Node& object, Vec2 start, Vec2 end, Node& target, SceneObjectHandler func) {
    // The target is held through a NodeRef because it may be gone by the time the node has
    // arrived; the node then fades where it is. The target's place is read at that moment, not at
    // the call. With one second for each stage, `func` runs after two.
    TweenMove(object, start, end, [goal = NodeRef(&target), func](Node& node) {
        Tween leave = Tween::Fade(0, kArrivalSeconds);
        if (goal)
            leave.Join(Tween::MoveWorld(goal->GetWorldPosition(), kArrivalSeconds));
        Tweens::Get().Play(node, leave.OnComplete(HandOver(node, func)));
    });
}

void ToolsTween::TweenFade(Node& object, float startFade, float endFade, int loops, float timer) {
    if (Image* image = object.Get<Image>()) {
        // The image's present alpha is read once, at the call. A round has two fades of `timer`
        // seconds each, so three loops of 0.5 take three seconds in all.
        Tween fade = FadeImage(*image, image->GetColor().a, startFade, timer);
        Tweens::Get().Play(object, fade.Append(FadeImage(*image, startFade, endFade, timer)).Loops(loops));
    }
}

void ToolsTween::CompleteTweens(Node& object) {
    Tweens::Get().Complete(object);
}

} // namespace velmora
