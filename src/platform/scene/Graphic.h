#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

class Painter;

/// A component that can be seen, or changes how its node is seen. It draws in its node's own space. On a canvas nodes
/// are drawn in tree order; in the world, by layer.
class Graphic : public Component {
public:
    /// Before anything of the node is drawn: may clip, tint or transform the node and its children.
    virtual void Prepare(Painter&) const {}
    virtual void Draw(Painter&) const {}

    /// The size that this would like its node to have on a canvas, given at most that width.
    virtual Vec2 Measure(float /*maxWidth*/) const { return {}; }
};

} // namespace velmora
