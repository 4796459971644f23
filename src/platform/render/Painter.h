#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Material.h"

namespace velmora {

class DrawList;
struct Sprite;
class Texture;

/// Turns shapes in a node's own space into a frame's quads. It is a small value: each node gets a copy of its parent's,
/// so what a graphic changes here holds for that node and its children only.
class Painter {
public:
    /// `toScreen` maps the space that is drawn in to screen pixels; nothing is drawn outside `clip`.
    Painter(DrawList& list, const Transform& toScreen, const Rect& clip);

    /// Goes on in a child's space.
    void Enter(const Transform& child) { m_ToScreen = m_ToScreen * child; }
    void SetTransform(const Transform& toScreen) { m_ToScreen = toScreen; }
    void SetBlend(BlendMode blend) { m_Blend = blend; }
    void Tint(Color tint) { m_Tint = m_Tint * tint; }
    void Clip(const Rect& rect) { m_Clip = m_Clip.Intersection(m_ToScreen.Apply(rect)); }

    const Transform& GetTransform() const { return m_ToScreen; }
    bool CanShow(const Rect& rect) const { return !m_Clip.Intersection(m_ToScreen.Apply(rect)).IsEmpty(); }

    /// Stretches the sprite over `rect`.
    void Draw(const Sprite& sprite, const Rect& rect, Color color = {});

    /// Keeps the sprite's borders at one unit to a pixel, or smaller where `rect` has no room for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {});

    /// Repeats the sprite over `rect` from its top left corner, `tile` large each time.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tile, Color color = {});

    /// Stretches `area`, in the texture's pixels from its top left, over `rect`.
    void DrawArea(const Texture& texture, const Rect& area, const Rect& rect, Color color = {});

private:
    DrawList* m_List;
    Transform m_ToScreen;
    Rect m_Clip;
    Color m_Tint;
    BlendMode m_Blend = BlendMode::Alpha;
};

} // namespace velmora
