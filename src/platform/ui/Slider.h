#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Widget.h"

namespace velmora {

/// A value from 0 to 1, shown by the width of the child "Fill" and the place of the child "Handle", if there is one.
/// By itself it is a progress bar; a SliderGrip on the same node lets the player move it.
class Slider : public Component {
public:
    float GetValue() const { return m_Value; }

    /// Keeps the value within its range, and tells the listeners of a change. Not-a-number counts as 0.
    void SetValue(float value);

    Signal<float> onValueChanged;

private:
    void LateUpdate() override;

    float m_Value = 0;
};

/// Moves the Slider of its node under the finger, in that many equal steps.
class SliderGrip : public Control {
public:
    explicit SliderGrip(int steps) : m_Steps(static_cast<float>(steps)) {}

    void OnPress(Vec2 point) override { OnDrag(point, {}); }
    bool WantsDrag() const override { return true; }
    void OnDrag(Vec2 point, Vec2 moved) override;

private:
    float m_Steps;
};

} // namespace velmora
