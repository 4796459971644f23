#pragma once

#include "platform/scene/Graphic.h"

namespace velmora {

struct InputEvent;

/// Something on a canvas that takes the touches that begin on it. By itself it only swallows them, as a panel does;
/// nodes without a widget let touches through. Points are in the node's own space.
class Widget : public Graphic {
public:
    /// Where touches land on this widget.
    virtual Rect GetHitRect() const;

    virtual void OnPress(Vec2 /*point*/) {}

    /// The finger has lifted, or has begun to drag.
    virtual void OnRelease() {}

    /// The finger has lifted on this widget without a drag.
    virtual void OnClick() {}

    /// A drag goes to the touched widget, or else to the nearest one above it, that wants it.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
    virtual void OnDragEnd() {}

    /// False passes the wheel on to the widgets above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    /// Keys and text, for the widget that has the focus.
    virtual void OnKeyboard(const InputEvent&) {}
};

/// A widget that the player operates. However small it is drawn, it is large enough for a finger. While it is not
/// interactable or not enabled it does nothing, but still swallows touches.
class Control : public Widget {
public:
    static constexpr float kMinHitSize = 126;

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    Rect GetHitRect() const override;
    void OnPress(Vec2) override { m_Pressed = true; }
    void OnRelease() override { m_Pressed = false; }

protected:
    bool IsPressed() const { return m_Pressed && IsInteractable(); }

    /// Sinks the node a little under the finger.
    void ShowPress(Painter& painter) const;

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
};

/// Switches off all the widgets under its node at once.
class CanvasGroup : public Component {
public:
    bool m_Interactable = true;
    bool m_BlocksTouches = true;
};

/// Shows, and lets touches reach, only those parts of its node's children that lie within the node.
class Mask : public Graphic {
public:
    void Prepare(Painter& painter) const override;
};

} // namespace velmora
