#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Material.h"

#include <array>
#include <span>
#include <vector>

namespace velmora {

class Texture;

/// A corner of a quad: a place on the screen and the place in the texture that shows there, both in pixels.
struct Vertex {
    Vec2 position;
    Vec2 texel;
};

/// A convex piece of a texture, tinted. Its corners go round it, either way; the last two may be the same.
struct Quad {
    std::array<Vertex, 4> corners;
    const Texture* texture = nullptr;
    Pixel color;
    BlendMode blend = BlendMode::Alpha;

    /// The smallest upright box around one member of the corners.
    Rect BoundsOf(Vec2 Vertex::*member) const;
    Rect GetBounds() const { return BoundsOf(&Vertex::position); }

    /// Whether it fills its bounds.
    bool IsUpright() const;

    Transform ScreenToTexture() const;

    /// Keeps what lies inside `clip`. Only for a quad that is upright and overlaps it.
    void Crop(const Rect& clip);
};

/// One frame as quads on a background, back to front. Quads are cut to their clip as they are added, so whoever shows
/// them needs no scissors and clipping breaks no batch. It allocates nothing once it has held a frame as large.
class DrawList {
public:
    void Clear(Color background);
    void Add(const Quad& quad, const Rect& clip);

    Pixel GetBackground() const { return m_Background; }
    std::span<const Quad> GetQuads() const { return m_Quads; }

private:
    void AddTurned(const Quad& quad, const Rect& clip);

    Pixel m_Background;
    std::vector<Quad> m_Quads;
};

} // namespace velmora
