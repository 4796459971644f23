/*
 * Lays out a tree of nodes in two directions: Measure climbs from the children to a wished size,
 * and Arrange hands final sizes down through Place, which calls Arrange again for the child. For
 * rows, columns and grids both use MeasureTable, so wish and result rest on the same cells. Widths
 * are settled before heights, because a narrower child may need more height. A node remembers its
 * last measurement and that it is arranged, and while these hold the work below it is skipped.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

using Nodes = std::vector<Node*>;
using Lengths = std::vector<float>;

Nodes FlowingChildren(const Node& node) {
    Nodes children;
    for (const auto& child : node.GetChildren())
        if (child->IsActive() && !child->GetLayout().floating)
            children.push_back(child.get());
    return children;
}

/// With the margin.
Vec2 MeasureOuter(Node& node, float maxWidth) {
    const Vec2 margin = node.GetLayout().margin.Total();
    return Layout::Measure(node, std::max(maxWidth - margin.x, 0.0f)) + margin;
}

// Without the check for empty, size() - 1 would wrap round to a huge number. Lengths of 10, 20 and
// 30 with a gap of 5 span 70.
float Span(const Lengths& lengths, float gap) {
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

/// Fits the children's wishes into `room` along one axis: those that grow share what the others leave, and where that
/// is less than nothing, all that are not fixed give way.
Lengths Share(const Nodes& children, Lengths wishes, float room, float gap, std::optional<float> LayoutBox::*fixed) {
    float shares = 0;
    float flexible = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutBox& box = children[i]->GetLayout();
        shares += box.grow;
        if (box.grow > 0)
            wishes[i] = 0;
        else if (!(box.*fixed))
            flexible += wishes[i];
    }

    const float left = room - Span(wishes, gap);
    // Wishes of 80 and 60 beside a fixed 40 in a room of 110, with no gap, are 70 too long; the
    // two flexible ones are scaled by 1 - 70/140 and end at 40 and 30.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutBox& box = children[i]->GetLayout();
        if (box.grow > 0)
            wishes[i] = std::max(left, 0.0f) * box.grow / shares;
        else if (left < 0 && flexible > 0 && !(box.*fixed))
            wishes[i] *= std::max(1 + left / flexible, 0.0f);
    }
    return wishes;
}

/// The widths of the columns and the heights of the rows that a node's children would like. Child i lies in column
/// i mod columns and row i div columns; a stack has one cell for all.
struct Table {
    Lengths widths;
    Lengths heights;
    float wishedWidth = 0;
};

Table MeasureTable(const LayoutBox& box, const Nodes& children, float width) {
    Table table;
    if (box.flow == Flow::Row) {
        for (Node* child : children)
            table.widths.push_back(MeasureOuter(*child, width).x);
        // Taken before Share, which would stretch growing children over the whole width and so
        // make the row wish for all of it.
        table.wishedWidth = std::min(Span(table.widths, box.gap), width);
        table.widths = Share(children, std::move(table.widths), width, box.gap, &LayoutBox::width);
    } else {
        const int columns = box.flow == Flow::Grid ? box.columns : 1;
        table.widths.assign(columns, (width - box.gap * (columns - 1)) / columns);
    }

    const std::size_t columns = table.widths.size();
    float widest = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = MeasureOuter(*children[i], table.widths[i % columns]);
        // Five children in three columns make two heights; a new row starts at 0, and back() is
        // the row of child i. A Row has as many columns as children, so it gets one height.
        table.heights.resize(box.flow == Flow::Stack ? 1 : i / columns + 1);
        table.heights.back() = std::max(table.heights.back(), size.y);
        widest = std::max(widest, size.x);
    }
    if (box.flow != Flow::Row && !children.empty())
        table.wishedWidth = Span(Lengths(columns, widest), box.gap);
    return table;
}

/// Where each of `lengths` begins within `room`.
Lengths Starts(const Lengths& lengths, float room, float gap, Align justify) {
    const float left = room - Span(lengths, gap);
    float next = justify == Align::Centre ? left / 2 : justify == Align::End ? left : 0;
    // Lengths of 20, 20 and 20 with a gap of 5 in a room of 100 leave 30, so the gap becomes 20
    // and the starts 0, 40 and 80.
    if (justify == Align::Stretch && lengths.size() > 1)
        gap += left / (lengths.size() - 1);

    Lengths starts;
    for (const float length : lengths)
        starts.push_back(std::exchange(next, next + length + gap));
    return starts;
}

/// From the middle of a cell, towards its end.
float Offset(Align align, float room, float length) {
    return align == Align::Start ? (length - room) / 2 : align == Align::End ? (room - length) / 2 : 0;
}

} // namespace

Vec2 Layout::Measure(Node& node, float maxWidth) {
    const LayoutBox& box = node.m_Layout;
    if (box.width && box.height)
        return {*box.width, *box.height};
    maxWidth = box.width.value_or(maxWidth);

    // Less room changes nothing for as long as it is enough.
    if (const auto before = node.m_MeasuredFor;
        before && (maxWidth == *before || (maxWidth < *before && maxWidth >= node.m_Measured.x)))
        return node.m_Measured;

    Vec2 size = box.minSize;
    const auto include = [&size](Vec2 other) { size = {std::max(size.x, other.x), std::max(size.y, other.y)}; };
    for (const Graphic* graphic : node.m_Graphics)
        include(graphic->Measure(maxWidth));
    // A viewport does not wish for its children's size, so they can be larger than it.
    if (!box.viewport && !node.m_Children.empty()) {
        const Vec2 padding = box.padding.Total();
        const Table table = MeasureTable(box, FlowingChildren(node), maxWidth - padding.x);
        include(Vec2{table.wishedWidth, Span(table.heights, box.gap)} + padding);
    }

    // After a limit of 300 gave a width of 180, limits from 180 to 300 are answered from here; 301
    // or 179 is measured anew.
    node.m_MeasuredFor = maxWidth;
    return node.m_Measured = {box.width.value_or(size.x), box.height.value_or(size.y)};
}

void Layout::Arrange(Node& node, Vec2 size) {
    if (std::exchange(node.m_Arranged, true) && node.m_Size == size)
        return;
    node.m_Size = size;
    if (node.m_Children.empty())
        return;

    const LayoutBox& box = node.m_Layout;
    for (const auto& child : node.m_Children)
        if (child->m_Active && child->m_Layout.floating)
            Place(*child, node.GetRect(), false, false, true);

    const Rect inner = node.GetRect().Inset(box.padding);
    const Vec2 room = inner.Size();
    const Nodes children = FlowingChildren(node);
    if (box.flow == Flow::Stack) {
        for (Node* child : children)
            Place(*child, inner, false, false, box.viewport);
        return;
    }

    Table table = MeasureTable(box, children, room.x);
    if (box.flow == Flow::Row)
        table.heights = {room.y};
    else if (box.flow == Flow::Column)
        table.heights = Share(children, std::move(table.heights), room.y, box.gap, &LayoutBox::height);

    // The justification shows only along the flow: in a column or grid the widths already fill the
    // room, and in a row the single height does.
    const Lengths lefts =
        Starts(table.widths, room.x, box.gap, box.justify == Align::Auto ? Align::Centre : box.justify);
    const Lengths tops = Starts(table.heights, room.y, box.gap, box.justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t column = i % lefts.size();
        const std::size_t row = i / lefts.size();
        // y runs upwards while rows go down, so the corner is the cell's lower left: with the top
        // edge at 100, a start of 30 and a height of 20 it lies at 50.
        const Vec2 corner{inner.min.x + lefts[column], inner.max.y - tops[row] - table.heights[row]};
        Place(*children[i], {corner, corner + Vec2{table.widths[column], table.heights[row]}}, true,
              box.flow != Flow::Row, false);
    }
}

void Layout::Place(Node& child, const Rect& cell, bool stretchX, bool stretchY, bool mayOverhang) {
    const LayoutBox& box = child.m_Layout;
    const Rect inner = cell.Inset(box.margin);
    const Vec2 room{std::max(inner.Size().x, 0.0f), std::max(inner.Size().y, 0.0f)};
    const Vec2 limit = mayOverhang ? Vec2{INFINITY, INFINITY} : room;
    const auto stretches = [](Align align, bool byDefault) {
        return align == Align::Stretch || (align == Align::Auto && byDefault);
    };

    Vec2 size = room;
    if (box.width || !stretches(box.horizontal, stretchX))
        size.x = box.width ? *box.width : std::min(Measure(child, limit.x).x, limit.x);
    // The height is measured at the width just chosen, so the width has to be settled first.
    if (box.height || !stretches(box.vertical, stretchY))
        size.y = box.height ? *box.height : std::min(Measure(child, size.x).y, limit.y);

    // Offset counts towards the end, which is down, hence the minus. At Start a child of 300 in a
    // room of 100 moves by 100 from the middle, so its starting edge stays flush and only its end
    // overhangs.
    child.m_Anchor =
        inner.Centre() + Vec2{Offset(box.horizontal, room.x, size.x), -Offset(box.vertical, room.y, size.y)};
    Arrange(child, size);
}

} // namespace velmora
