#include "platform/render/Batcher.h"

#include <algorithm>

namespace velmora {
namespace {

/// A quad that fills this share of the screen is worth testing for opacity, and worth cutting into pieces.
constexpr float kLargeShare = 0.01f;

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// What is left of `whole` around a `hole` that lies within it. Some of the parts may be empty.
std::array<Rect, 4> Around(const Rect& hole, const Rect& whole) {
    return {Rect{whole.min, {whole.max.x, hole.min.y}}, Rect{{whole.min.x, hole.max.y}, whole.max},
            Rect{{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}};
}

} // namespace

void Batcher::Build(const DrawList& list, Vec2 screenSize, const OpacityTest& isOpaque) {
    m_LargeArea = screenSize.x * screenSize.y * kLargeShare;
    m_Covers.clear();
    m_Pieces.clear();
    for (auto quad = list.GetQuads().rbegin(); quad != list.GetQuads().rend(); ++quad) {
        const Rect bounds = quad->GetBounds();
        const bool opaque = AreaOf(bounds) >= m_LargeArea && quad->color.a == 255 && quad->blend == BlendMode::Alpha &&
                            quad->IsUpright() && isOpaque(*quad->texture, quad->BoundsOf(&Vertex::texel));
        KeepUncovered({*quad, opaque}, m_Covers);
        if (opaque)
            m_Covers.insert(std::ranges::upper_bound(m_Covers, AreaOf(bounds), std::greater{}, AreaOf), bounds);
    }

    m_Batches.clear();
    m_TopBatches = {};
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece)
        Assign(*piece, screenSize);

    // The pieces run from front to back, so each batch is filled from its end.
    std::size_t end = 0;
    for (Batch& batch : m_Batches)
        batch.first = end += batch.count;
    m_Quads.resize(end);
    for (const Piece& piece : m_Pieces)
        m_Quads[--m_Batches[piece.batch].first] = piece.quad;
}

void Batcher::KeepUncovered(const Piece& piece, std::span<const Rect> covers) {
    const Rect bounds = piece.quad.GetBounds();
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const Rect hidden = bounds.Intersection(covers[i]);
        if (hidden == bounds)
            return;
        if (hidden.IsEmpty() || AreaOf(hidden) < m_LargeArea || !piece.quad.IsUpright())
            continue;
        for (const Rect& rest : Around(hidden, bounds))
            if (Piece part = piece; !rest.IsEmpty()) {
                part.quad.Crop(rest);
                KeepUncovered(part, covers.subspan(i + 1));
            }
        return;
    }
    m_Pieces.push_back(piece);
}

// A piece may join any batch that is not behind something that it overlaps.
void Batcher::Assign(Piece& piece, Vec2 screenSize) {
    const Quad& quad = piece.quad;
    const Rect bounds = quad.GetBounds();
    const auto cell = [](float share, int count) { return std::clamp(static_cast<int>(share * count), 0, count - 1); };
    const int left = cell(bounds.min.x / screenSize.x, kColumns);
    const int right = cell(bounds.max.x / screenSize.x, kColumns) + 1;
    const std::span rows(m_TopBatches.begin() + cell(bounds.min.y / screenSize.y, kRows),
                         m_TopBatches.begin() + cell(bounds.max.y / screenSize.y, kRows) + 1);

    std::uint32_t index = 0;
    for (const auto& row : rows)
        index = std::max(index, *std::max_element(row.begin() + left, row.begin() + right));
    const auto suits = [&](const Batch& batch) {
        return batch.texture == quad.texture && batch.blend == quad.blend && batch.opaque == piece.opaque;
    };
    while (index < m_Batches.size() && !suits(m_Batches[index]))
        ++index;
    if (index == m_Batches.size())
        m_Batches.push_back({quad.texture, quad.blend, piece.opaque});

    ++m_Batches[index].count;
    piece.batch = index;
    for (auto& row : rows)
        std::fill(row.begin() + left, row.begin() + right, index);
}

} // namespace velmora
