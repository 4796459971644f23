#pragma once

#include "platform/scene/Graphic.h"

namespace velmora {

struct Sprite;

/// A breathing glow around its node, with stars that circle it and twinkle. It is drawn from the clock alone, so the
/// copies that are not shown cost nothing.
class SelectionGlow : public Graphic {
public:
    SelectionGlow(const Sprite* glow, const Sprite* star) : m_Glow(glow), m_Star(star) {}

    void Draw(Painter& painter) const override;

private:
    const Sprite* m_Glow;
    const Sprite* m_Star;
};

} // namespace velmora
