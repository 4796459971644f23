/*
 * Turns sprites and pieces of textures, given in local coordinates, into quads for the draw list.
 * Stretched, sliced and tiled drawing all end in DrawArea, which applies the transform, tint and
 * blend and passes the clip on. Local y points up while texture rows run down, so the top of a
 * rectangle is paired with the smallest v.
 */
#include "platform/render/Painter.h"

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace velmora {

// Keeps the list's address, so the list must outlive the painter and its copies.
Painter::Painter(DrawList& list, const Transform& toScreen, const Rect& clip)
    : m_List(&list), m_ToScreen(toScreen), m_Clip(clip) {}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color) {
    DrawArea(*sprite.texture, sprite.area, rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color) {
    if (rect.IsEmpty() || !CanShow(rect))
        return;

    // Both axes shrink alike, so that round corners stay round.
    const Insets& border = sprite.border;
    const Vec2 needed = border.Total();
    const Vec2 size = rect.Size();
    // Borders 40 wide in a rectangle of 20 give 0.5. The factor stays at 1 where there is room,
    // which also avoids dividing by a border of zero.
    const float scale = std::min(needed.x > size.x ? size.x / needed.x : 1, needed.y > size.y ? size.y / needed.y : 1);

    const Rect& area = sprite.area;
    const float xs[] = {rect.min.x, rect.min.x + border.left * scale, rect.max.x - border.right * scale, rect.max.x};
    const float ys[] = {rect.max.y, rect.max.y - border.top * scale, rect.min.y + border.bottom * scale, rect.min.y};
    // The borders keep their full size in the texture; only their drawn size shrinks.
    const float us[] = {area.min.x, area.min.x + border.left, area.max.x - border.right, area.max.x};
    const float vs[] = {area.min.y, area.min.y + border.top, area.max.y - border.bottom, area.max.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            DrawArea(*sprite.texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                     {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tile, Color color) {
    // The clip is brought into local space, so that only tiles that may be visible are visited.
    const Rect shown = rect.Intersection(m_ToScreen.Inverse().Apply(m_Clip));
    if (shown.IsEmpty() || tile.x <= 0 || tile.y <= 0)
        return;
    const auto leftOf = [&](int column) { return rect.min.x + column * tile.x; };
    const auto topOf = [&](int row) { return rect.max.y - row * tile.y; };

    // With tiles 10 high and 35 hidden above, this starts at row 3, whose top is 30 below the
    // rectangle's.
    for (int row = static_cast<int>((rect.max.y - shown.max.y) / tile.y); topOf(row) > shown.min.y; ++row)
        for (int column = static_cast<int>((shown.min.x - rect.min.x) / tile.x); leftOf(column) < shown.max.x;
             ++column) {
            const Rect piece = rect.Intersection({{leftOf(column), topOf(row + 1)}, {leftOf(column + 1), topOf(row)}});
            // Tiles start at the top left, so the rectangle cuts them only at the right and
            // bottom. A piece 8 wide of a 32 wide tile shows the first 16 of 64 texels.
            const Vec2 used{sprite.GetSize().x * piece.Size().x / tile.x, sprite.GetSize().y * piece.Size().y / tile.y};
            DrawArea(*sprite.texture, {sprite.area.min, sprite.area.min + used}, piece, color);
        }
}

void Painter::DrawArea(const Texture& texture, const Rect& area, const Rect& rect, Color color) {
    if (rect.IsEmpty())
        return;
    const auto corner = [this](float x, float y, float u, float v) {
        return Vertex{m_ToScreen.Apply(Vec2{x, y}), {u, v}};
    };
    // The corners go round from the top left. Quad::IsUpright relies on the first two forming a
    // horizontal edge.
    m_List->Add({{corner(rect.min.x, rect.max.y, area.min.x, area.min.y),
                  corner(rect.max.x, rect.max.y, area.max.x, area.min.y),
                  corner(rect.max.x, rect.min.y, area.max.x, area.max.y),
                  corner(rect.min.x, rect.min.y, area.min.x, area.max.y)},
                 &texture,
                 Pixel::Of(color * m_Tint),
                 m_Blend},
                m_Clip);
}

} // namespace velmora
