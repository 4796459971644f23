#pragma once

#include "platform/base/Geometry.h"

#include <optional>

namespace velmora {

/// How a node arranges its children: all in the same place, left to right, top to bottom, or in equal columns.
enum class Flow { Stack, Row, Column, Grid };

/// Where a node lies, along one axis, in the room that its parent gives it. Start is left or top. Auto stretches across
/// a column and a grid's cell unless the size is fixed, and centres elsewhere.
enum class Align { Auto, Start, Centre, End, Stretch };

/// What decides a node's size and place on a canvas, in canvas units. A side that is not fixed fits the node's graphics
/// and active children.
struct LayoutBox {
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize;
    Align horizontal = Align::Auto;
    Align vertical = Align::Auto;
    Insets margin;

    /// The node's share of what is left along its parent's row or column.
    float grow = 0;

    /// Aligned to the parent's edges, outside of its flow, padding and size: a badge, a backdrop.
    bool floating = false;

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    int columns = 1;

    /// Where the children of a row or column lie together when none grows. Auto centres a row and starts a column at
    /// the top; Stretch spreads them out.
    Align justify = Align::Auto;

    /// The children keep their full size, however large, and add nothing to this node's: a window onto them.
    bool viewport = false;
};

} // namespace velmora
