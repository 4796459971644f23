/*
 * Collects a frame's textured quads and trims them to their clip rectangles before storing them. A
 * quad wholly inside is stored as it is; an upright one has its corners clamped in place; a turned
 * one is cut along the four clip edges and the polygon that is left is stored as one or more
 * quads. Texture coordinates move along with the corners, so cutting does not shift the picture.
 * Clearing comes first in a frame, since it drops all that was added before.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace velmora {
namespace {

/// What is left of a quad after some cuts.
struct Polygon {
    /// Each cut adds one corner at most; the rest is for a sliver that rounding has left not quite convex.
    std::array<Vertex, 24> corners;
    std::size_t count = 0;

    /// The part where `side` * (the position along `axis` - `limit`) is not negative.
    Polygon Cut(float Vec2::*axis, float limit, float side) const {
        // Walks once round the edges. A corner exactly on the line is kept, and since the product
        // below is then zero, no second point is added beside it.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = side * (from.position.*axis - limit);
            const float toDepth = side * (to.position.*axis - limit);
            if (fromDepth >= 0)
                kept.corners[kept.count++] = from;
            if (fromDepth * toDepth < 0) {
                // The depths have opposite signs here, so the divisor is not zero: 3 and -1 give t
                // = 0.75.
                const float t = fromDepth / (fromDepth - toDepth);
                kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t)};
            }
        }
        return kept;
    }
};

} // namespace

Rect Quad::BoundsOf(Vec2 Vertex::*member) const {
    Rect bounds{corners[0].*member, corners[0].*member};
    for (const Vertex& corner : corners) {
        const Vec2 point = corner.*member;
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    }
    return bounds;
}

bool Quad::IsUpright() const {
    const auto& [a, b, c, d] = corners;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

// Worked out from the diagonals, which are sound even where two corners have come together.
Transform Quad::ScreenToTexture() const {
    const auto spanned = [this](Vec2 Vertex::*member) {
        const auto& [a, b, c, d] = corners;
        return Transform{c.*member - a.*member, d.*member - b.*member, a.*member};
    };
    return spanned(&Vertex::texel) * spanned(&Vertex::position).Inverse();
}

void Quad::Crop(const Rect& clip) {
    const Vertex first = corners[0];
    const Vertex opposite = corners[2];
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        // Texels per screen pixel, taken from the copies because the loop below moves the corners.
        // At 0.5, a left edge moved from 0 to 20 gains 10 texels. A quad without width or height
        // would divide by zero; Add turns those away first.
        const float slope =
            (opposite.texel.*axis - first.texel.*axis) / (opposite.position.*axis - first.position.*axis);
        for (Vertex& corner : corners) {
            const float inside = std::clamp(corner.position.*axis, clip.min.*axis, clip.max.*axis);
            corner.texel.*axis += (inside - corner.position.*axis) * slope;
            corner.position.*axis = inside;
        }
    }
}

void DrawList::Clear(Color background) {
    m_Background = Pixel::Of(background.WithAlpha(1));
    m_Quads.clear();
}

void DrawList::Add(const Quad& quad, const Rect& clip) {
    const Rect bounds = quad.GetBounds();
    const Rect shown = bounds.Intersection(clip);
    // An infinite or NaN side spoils the sum, so one test covers both.
    if (quad.color.a == 0 || shown.IsEmpty() || !std::isfinite(bounds.Size().x + bounds.Size().y))
        return;
    if (shown == bounds)
        m_Quads.push_back(quad);
    else if (quad.IsUpright())
        m_Quads.emplace_back(quad).Crop(clip);
    else
        AddTurned(quad, clip);
}

void DrawList::AddTurned(const Quad& quad, const Rect& clip) {
    Polygon polygon{.count = quad.corners.size()};
    std::ranges::copy(quad.corners, polygon.corners.begin());
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y})
        polygon = polygon.Cut(axis, clip.min.*axis, 1).Cut(axis, clip.max.*axis, -1);

    const auto& corners = polygon.corners;
    // A fan round corner 0, two triangles to a quad: five corners give 0-1-2-3 and 0-3-4-4. Fewer
    // than three give nothing, as when only the quad's bounds reach into the clip.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2)
        m_Quads.emplace_back(quad).corners = {corners[0], corners[i], corners[i + 1],
                                              corners[std::min(i + 2, polygon.count - 1)]};
}

} // namespace velmora
