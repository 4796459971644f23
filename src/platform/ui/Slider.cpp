/*
 * Stores a clamped value and announces changes at once, while the fill and the handle follow in
 * LateUpdate; a grip turns the touched point into a value and goes through the same setter.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {
namespace {

/// The stretch that the fill covers at its fullest.
Rect TrackOf(const Node& slider) {
    return slider.GetRect().Inset(slider.At("Fill").GetLayout().margin);
}

} // namespace

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(m_Value, value) != value)
        onValueChanged.Invoke(value);
}

void Slider::LateUpdate() {
    const Rect track = TrackOf(GetNode());
    const float width = std::round(std::max(track.Size().x, 0.0f) * m_Value);
    if (Node& fill = GetNode().At("Fill"); fill.GetLayout().width != width)
        fill.EditLayout().width = width;
    if (Node* handle = GetNode().Find("Handle"))
        handle->SetAnchoredPosition({track.min.x + width, 0});
}

void SliderGrip::OnDrag(Vec2 point, Vec2) {
    // With 10 steps on a track of 200, a touch 47 from its left gives 2.35, rounded to 2, and so
    // 0.2; SetValue clamps touches beyond the ends.
    const Rect track = TrackOf(GetNode());
    if (IsInteractable())
        GetNode().At<Slider>().SetValue(std::round((point.x - track.min.x) / track.Size().x * m_Steps) / m_Steps);
}

} // namespace velmora
