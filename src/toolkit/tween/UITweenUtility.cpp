/*
 * Brings one element onto another by expressing the target's place in the mover's own anchored
 * coordinates and tweening there. The target's place is read once, at the call, so a target that
 * moves later is not followed. Both MoveToUI forms go through Fly and differ only in the ease.
 */
#include "toolkit/tween/UITweenUtility.h"

#include "platform/ui/Canvas.h"
#include "toolkit/tween/NodeCallback.h"

namespace velmora {
namespace {

TweenId Fly(Node& moving, const Node& target, float duration, std::optional<Ease> ease) {
    if (!moving.GetInParents<Canvas>())
        return TweenId::None;
    Tween move = Tween::MoveAnchored(UITweenUtility::GetUITargetPosition(moving, target), duration);
    return Tweens::Get().Play(moving, ease ? move.Eased(*ease) : move);
}

} // namespace

TweenId UITweenUtility::MoveAndScaleToUI(Node& moving, const Node& target, float duration, SceneObjectHandler func) {
    constexpr float kSwell = 1.2f;
    constexpr float kSwellShare = 0.3f;
    constexpr float kSettleShare = 0.2f;

    // The present size is kept as the one to return to. For a `duration` of 2, the swell takes 0.6
    // seconds and the settling 0.4, so `func` runs after 2.4.
    const Vec2 scale = moving.GetScale();
    Tween flight = Tween::MoveAnchored(GetUITargetPosition(moving, target), duration);
    flight.Join(Tween::Scale(scale * kSwell, duration * kSwellShare)).Eased(Ease::OutQuad);
    flight.Append(Tween::Scale(scale, duration * kSettleShare).Eased(Ease::InQuad));
    flight.OnComplete(HandOver(moving, std::move(func)));
    return Tweens::Get().Play(moving, std::move(flight));
}

TweenId UITweenUtility::MoveToUI(Node& moving, const Node& target, float duration) {
    return Fly(moving, target, duration, std::nullopt);
}

TweenId UITweenUtility::MoveToUIWithEffects(Node& moving, const Node& target, float duration, Ease ease) {
    return Fly(moving, target, duration, ease);
}

Vec2 UITweenUtility::GetUITargetPosition(const Node& moving, const Node& target, const Canvas*) {
    const Node* parent = moving.GetParent();
    // Two nodes without a parent also count as siblings here.
    if (parent == target.GetParent())
        return target.GetAnchoredPosition();
    if (!parent)
        return {};
    // The difference is where the anchor lies in the parent's space. With position (100, 50) and
    // anchored position (20, 10) it is (80, 40), so a target at (200, 90) in that space gives
    // (120, 50).
    const Vec2 anchor = moving.GetPosition() - moving.GetAnchoredPosition();
    return parent->GetWorldTransform().Inverse().Apply(target.GetWorldPosition()) - anchor;
}

Vec2 UITweenUtility::GetUIWorldPosition(const Node& element, const Canvas*) {
    return element.GetWorldPosition();
}

} // namespace velmora
