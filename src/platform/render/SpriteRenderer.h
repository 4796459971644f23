#pragma once

#include "platform/base/Color.h"
#include "platform/render/WorldGraphic.h"

#include <optional>

namespace velmora {

struct Sprite;

/// Shows a sprite in the world, centred on its node.
class SpriteRenderer : public WorldGraphic {
public:
    explicit SpriteRenderer(const Sprite* sprite, int layer = 0) : WorldGraphic(layer), m_Sprite(sprite) {}

    /// In the node's space.
    Rect GetBounds() const;

    /// Whether the main camera has any of it in view.
    bool IsVisible() const;

    void Draw(Painter& painter) const override;

    const Sprite* m_Sprite;
    Color m_Color;

    /// In world units; without it, the sprite's own size at kPixelsPerUnit.
    std::optional<Vec2> m_Size;

    /// Moves the picture but not the place by which it is sorted: a tree stands where its trunk is.
    Vec2 m_Offset;
    bool m_FlipX = false;

    /// Repeats the sprite across m_Size in place of stretching it.
    bool m_Tiled = false;
};

} // namespace velmora
