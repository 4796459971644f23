#pragma once

#include "platform/scene/Node.h"

namespace velmora {

/// Sizes and places the nodes of a canvas by their LayoutBox. Only what has changed since the last time is worked out.
class Layout {
public:
    /// Gives `node` that size, and lays out everything under it.
    static void Arrange(Node& node, Vec2 size);

    /// The size that `node` would like, without its margin, when it may be that wide.
    static Vec2 Measure(Node& node, float maxWidth);

private:
    static void Place(Node& child, const Rect& cell, bool stretchX, bool stretchY, bool mayOverhang);
};

} // namespace velmora
