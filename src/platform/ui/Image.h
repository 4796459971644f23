#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Graphic.h"

namespace velmora {

struct Sprite;

/// A sprite over its node's rectangle. It adds nothing to the node's size, and shows nothing without a sprite.
class Image : public Graphic {
public:
    enum class Fit {
        Auto,    ///< A nine-slice is stretched between its borders; any other sprite is as large as fits, in its shape.
        Stretch, ///< Fills the node, whatever that does to the shape.
        Cover,   ///< Fills the node in its own shape, and overhangs.
        Tile
    };

    explicit Image(const Sprite* sprite = nullptr, Fit fit = Fit::Auto, Color color = {})
        : m_Sprite(sprite), m_Fit(fit), m_Color(color) {}

    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }

    /// Shown in place of the sprite while it is not null: how a button looks pressed.
    void SetStateSprite(const Sprite* sprite) { m_StateSprite = sprite; }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    void Draw(Painter& painter) const override;

private:
    const Sprite* m_Sprite;
    const Sprite* m_StateSprite = nullptr;
    Fit m_Fit;
    Color m_Color;
};

} // namespace velmora
