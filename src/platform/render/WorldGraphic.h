#pragma once

#include "platform/render/Painter.h"
#include "platform/scene/Graphic.h"

namespace velmora {

/// Field sprites are drawn with this many pixels to a world unit.
inline constexpr float kPixelsPerUnit = 80;

/// A graphic that a camera can see. Higher layers cover lower ones; within a layer, the camera's sort mode decides, and
/// then tree order. Under a canvas it is drawn in tree order like everything there.
class WorldGraphic : public Graphic {
public:
    explicit WorldGraphic(int layer) : m_Layer(layer) {}

    void Prepare(Painter& painter) const override {
        if (m_Material)
            painter.SetBlend(m_Material->blend);
    }

    int m_Layer;

    /// Holds for the node and its children. Without one, the parent's goes on.
    const Material* m_Material = nullptr;
};

} // namespace velmora
