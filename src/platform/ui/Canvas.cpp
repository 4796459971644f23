/*
 * Keeps the enabled canvases in drawing order, draws their trees from back to front and searches
 * them for touches from front to back. One gesture at a time goes from Press through Move to
 * Release. It starts with a pressed widget and may turn into a drag, which takes the press away
 * and with it the click. Wheel events climb from the widget under the mouse, and the remaining
 * events go to the focused node.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <ranges>

namespace velmora {
namespace {

/// In canvas units: a finger that moves less than this is still tapping.
constexpr float kDragThreshold = 24;

/// Children may hang this far over their parent's edge and still be drawn when only they are in view.
constexpr float kOverhang = 100;

Transform ToScreen(const Node& node) {
    return Screen::Get().CanvasToScreen() * node.GetWorldTransform();
}

struct Hit {
    Widget* widget = nullptr;

    /// Only the margin by which a control is larger than drawn was touched.
    bool marginal = false;
};

/// `point` is in the space of the node's parent. A control drawn under the finger takes the touch from one in front
/// of it whose margin reaches there, as stacked toasts' buttons do; nothing else does.
Hit HitTestTree(const Node& node, Vec2 point) {
    // A scale of zero has no inverse, and such a node covers nothing that could be touched.
    if (!node.IsActive() || node.GetScale().x == 0 || node.GetScale().y == 0)
        return {};
    point = node.GetLocalTransform().Inverse().Apply(point);

    const CanvasGroup* group = node.Get<CanvasGroup>();
    if ((group && !group->m_BlocksTouches) || (node.Get<Mask>() && !node.GetRect().Contains(point)))
        return {};
    Hit marginal;
    // Later children are drawn on top, so they are asked first. The frontmost marginal hit is only
    // remembered: a direct hit on a Control further back still beats it, but a direct hit on any
    // other widget does not.
    for (const auto& child : node.GetChildren() | std::views::reverse) {
        const Hit hit = HitTestTree(*child, point);
        if (!marginal.widget && hit.widget && !hit.marginal)
            return hit;
        if (!marginal.widget && hit.widget)
            marginal = hit;
        else if (hit.widget && !hit.marginal && dynamic_cast<const Control*>(hit.widget))
            return hit;
    }
    if (marginal.widget)
        return marginal;

    // The node's own widget comes last, since the children are drawn over it.
    Widget* widget = node.Get<Widget>();
    if (!widget || !widget->GetHitRect().Contains(point))
        return {};
    return {widget, !node.GetRect().Contains(point)};
}

// The painter is taken by value, so that what a node enters and tints carries over to its children
// but not to its siblings.
void DrawTree(const Node& node, Painter painter) {
    if (!node.IsActive() || node.GetOpacity() <= 0)
        return;
    painter.Enter(node.GetLocalTransform());
    // Leaves out the whole subtree, hence the allowance for overhang. A node with an empty
    // rectangle is never skipped here, because its size tells nothing about where its children
    // lie.
    if (!node.GetRect().IsEmpty() && !painter.CanShow(node.GetRect().Inset(-kOverhang)))
        return;

    painter.Tint(Color{}.WithAlpha(node.GetOpacity()));
    for (const Graphic* graphic : node.GetGraphics())
        if (graphic->IsEnabled())
            graphic->Prepare(painter);
    // A second pass, so that every graphic of the node has prepared before the first one draws: a
    // Button sets its Image's state sprite in Prepare.
    for (const Graphic* graphic : node.GetGraphics())
        if (graphic->IsEnabled())
            graphic->Draw(painter);
    for (const auto& child : node.GetChildren())
        DrawTree(*child, painter);
}

/// The widget of the node, or else the nearest above it, that `accepts`.
template <class Predicate>
Widget* Bubble(const Node* node, Predicate accepts) {
    for (; node; node = node->GetParent())
        if (Widget* widget = node->Get<Widget>(); widget && widget->IsLive() && accepts(*widget))
            return widget;
    return nullptr;
}

} // namespace

Rect Canvas::ScreenRectOf(const Node& node) {
    return ToScreen(node).Apply(node.GetRect());
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screen) {
    return ToScreen(node).Inverse().Apply(screen);
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 local) {
    return ToScreen(node).Apply(local);
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = Ui::Get().m_Canvases;
    // Among equal orders the canvas enabled last goes on top: with 0, 10 and 10 present, another
    // 10 goes to the end and a 5 goes after the 0.
    canvases.insert(std::ranges::upper_bound(canvases, m_Order, {}, &Canvas::GetOrder), this);
}

void Canvas::OnDisable() {
    std::erase(Ui::Get().m_Canvases, this);
}

Widget* Ui::HitTest(Vec2 screen) const {
    const Vec2 point = Screen::Get().CanvasToScreen().Inverse().Apply(screen);
    // The first canvas with a hit decides, even if only a margin was touched there.
    for (const Canvas* canvas : m_Canvases | std::views::reverse)
        if (Widget* hit = HitTestTree(canvas->GetNode(), point).widget)
            return hit;
    return nullptr;
}

Node* Ui::GetFocus() const {
    // An inactive node keeps its place in m_Focus and has the focus again once it is active,
    // unless a touch or SetFocus has changed it.
    return m_Focus && m_Focus->IsActiveInHierarchy() ? m_Focus.Get() : nullptr;
}

void Ui::UpdateLayout() {
    for (const Canvas* canvas : m_Canvases)
        Layout::Arrange(canvas->GetNode(), Screen::Get().GetCanvasSize());
}

void Ui::Draw(const Painter& painter) const {
    for (const Canvas* canvas : m_Canvases)
        DrawTree(canvas->GetNode(), painter);
}

void Ui::Dispatch(const InputEvent& event) {
    const bool ofGesture = m_Gesture && m_Gesture->touch == event.id;
    switch (event.type) {
    // The lost release is played at a point that no widget contains, so the old press ends without
    // a click.
    case InputEvent::Type::Press:
        // The same finger cannot come down twice: its release was lost.
        if (ofGesture)
            Release({-INFINITY, -INFINITY});
        // Further fingers are ignored while a gesture runs, and so are their moves and releases,
        // whose ids do not match.
        if (!m_Gesture)
            Press(event);
        break;
    case InputEvent::Type::Move:
        if (ofGesture)
            Move(event.position);
        break;
    case InputEvent::Type::Release:
        if (ofGesture) {
            // A fast swipe may pass the threshold only with its last position. Moving first makes
            // it a drag instead of a click.
            Move(event.position);
            Release(event.position);
        }
        break;
    case InputEvent::Type::Wheel:
        // OnWheel serves as the test: the first live widget that returns true ends the climb.
        if (const Widget* hit = HitTest(event.position))
            Bubble(&hit->GetNode(), [&](Widget& widget) { return widget.OnWheel(event.scroll); });
        break;
    default:
        if (const Node* focus = GetFocus())
            focus->At<Widget>().OnKeyboard(event);
    }
}

void Ui::Press(const InputEvent& event) {
    // The hit test needs current rectangles, and the nodes may have changed since the last layout.
    UpdateLayout();
    Widget* hit = HitTest(event.position);
    // Dropped before OnPress is called, so a focus that the widget sets there stays.
    if (!hit || &hit->GetNode() != m_Focus.Get())
        m_Focus = {};
    if (!hit)
        return;
    m_Gesture = {event.id, event.position, event.position, &hit->GetNode(), {}};
    hit->OnPress(Canvas::ScreenToLocal(hit->GetNode(), event.position));
}

void Ui::Move(Vec2 position) {
    Gesture& gesture = *m_Gesture;
    // The threshold is turned into pixels to match the positions: 48 of them at a scale of 2. If
    // no widget wants the drag, the press goes on and can still end in a click.
    if (gesture.pressed && (position - gesture.start).Length() > kDragThreshold * Screen::Get().GetScale()) {
        if (const Widget* dragged = Bubble(gesture.pressed.Get(), std::mem_fn(&Widget::WantsDrag))) {
            gesture.dragged = &dragged->GetNode();
            std::exchange(gesture.pressed, {})->At<Widget>().OnRelease();
        }
    }
    if (!gesture.dragged || !gesture.dragged->IsActiveInHierarchy())
        return;

    const Vec2 point = Canvas::ScreenToLocal(*gesture.dragged, position);
    // The last position is first replaced here, so the first OnDrag covers the whole way from the
    // start of the touch. Both points are converted with the node's present transform, as it may
    // have moved since the last call.
    const Vec2 before = Canvas::ScreenToLocal(*gesture.dragged, std::exchange(gesture.last, position));
    gesture.dragged->At<Widget>().OnDrag(point, point - before);
}

void Ui::Release(Vec2 position) {
    // Taken out before the widgets are told, so their handlers run with no gesture under way.
    const Gesture gesture = *std::exchange(m_Gesture, std::nullopt);
    if (gesture.dragged)
        gesture.dragged->At<Widget>().OnDragEnd();
    if (!gesture.pressed)
        return;
    Widget& widget = gesture.pressed->At<Widget>();
    widget.OnRelease();
    // A click needs the finger to lift over the same widget that it pressed.
    if (HitTest(position) == &widget)
        widget.OnClick();
}

} // namespace velmora
