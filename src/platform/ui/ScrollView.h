#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

namespace velmora {

/// Lets the player move "Viewport/Content" behind "Viewport" by dragging, with inertia, and by the wheel. The content
/// is aligned to the viewport's top left. A child "Scrollbar", if there is one, shows where the view is.
class ScrollView : public Widget {
public:
    enum class Axes { Vertical, Horizontal, Both };

    explicit ScrollView(Axes axes = Axes::Vertical) : m_Axes(axes) {}

    Node& GetViewport() const { return GetNode().At("Viewport"); }
    Node& GetContent() const { return GetNode().At("Viewport/Content"); }

    /// How far the view is from the content's top left corner, rightwards and downwards.
    Vec2 GetScroll() const;
    void ScrollTo(Vec2 scroll);

    /// Brings a node of the content to the middle, as far as the content's edges allow; Reveal does so only when the
    /// node is not wholly in view.
    void CentreOn(const Node& node);
    void Reveal(const Node& node);

    /// From now on the middle of the view stays over `area`, which is in the content's own space.
    void KeepMiddleOver(const Rect& area) { m_Leash = area; }

    bool WantsDrag() const override { return true; }
    void OnPress(Vec2) override { m_Velocity = {}; }
    void OnDrag(Vec2 point, Vec2 moved) override;
    void OnDragEnd() override { m_Dragging = false; }
    bool OnWheel(Vec2 notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 GetRange() const;
    Rect RectInViewport(const Node& node) const;
    void Move(Vec2 scroll);
    void ShowScrollbar();

    Axes m_Axes;
    std::optional<Rect> m_Leash;
    Vec2 m_Velocity;
    Vec2 m_Dragged; ///< In this frame.
    bool m_Dragging = false;
};

/// A component on the row template of a RecycledList.
class RecycledRow {
public:
    /// The row now stands for the item at `position`.
    virtual void onUpdateItem(int position) = 0;

protected:
    ~RecycledRow() = default;
};

/// Fills the ScrollView of its node with only as many copies of the hidden template "Viewport/Content/Item" as can be
/// seen, and hands them new positions as they scroll out of view. A row is named "Item" and its position.
class RecycledList : public Component {
public:
    /// From the top of one row to the top of the next.
    explicit RecycledList(float rowPitch) : m_RowPitch(rowPitch) {}

    int GetTotalCount() const { return m_TotalCount; }
    void SetTotalCount(int count);

    /// Scrolls until the item has a row, and gives that; null for a position outside the list.
    Node* Reveal(int position);

private:
    struct Row {
        Node* node;
        int position;
    };

    void LateUpdate() override { Bind(); }
    void Bind();

    float m_RowPitch;
    int m_TotalCount = 0;
    std::vector<Row> m_Rows;
};

} // namespace velmora
