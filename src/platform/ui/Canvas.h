#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Node.h"

namespace velmora {

struct InputEvent;
class Widget;

/// The top of a tree of interface nodes. It covers the screen over the world, and its space is the canvas of Screen
/// with the origin in the middle. A canvas of higher order lies on top.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : m_Order(order) {}

    int GetOrder() const { return m_Order; }

    /// The screen pixels that a node on a canvas covers.
    static Rect ScreenRectOf(const Node& node);

    /// From screen pixels into the space of a node on a canvas, and back.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
    static Vec2 LocalToScreen(const Node& node, Vec2 local);

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_Order;
};

/// Lays out and draws the live canvases, and gives their widgets the player's touches and keys, one finger at a time.
class Ui : public Service<Ui> {
public:
    /// Bottom first.
    const std::vector<Canvas*>& GetCanvases() const { return m_Canvases; }

    /// The widget that would take a touch at that screen point, or null.
    Widget* HitTest(Vec2 screen) const;

    /// The node that gets the keyboard, or null. A touch anywhere else takes it away.
    Node* GetFocus() const;
    void SetFocus(Node* node) { m_Focus = node; }

    /// Runs at the end of each frame; call it earlier only to read sizes that have just changed.
    void UpdateLayout();

    void Dispatch(const InputEvent& event);
    void Draw(const Painter& painter) const;

private:
    friend class Canvas;

    struct Gesture {
        int touch = 0;
        Vec2 start;
        Vec2 last;
        NodeRef pressed;
        NodeRef dragged;
    };

    void Press(const InputEvent& event);
    void Move(Vec2 position);
    void Release(Vec2 position);

    std::vector<Canvas*> m_Canvases;
    std::optional<Gesture> m_Gesture;
    NodeRef m_Focus;
};

} // namespace velmora
