/*
 * Sorts quads into batches of one texture and blend mode without changing what covers what. Assign
 * picks a batch for each quad in drawing order, using a grid that remembers the topmost batch per
 * cell, and Build then lays the quads out batch by batch.
 */
#include "platform/render/Batcher.h"

#include <algorithm>

namespace velmora {

void Batcher::Build(std::span<const Quad> quads, Vec2 screenSize) {
    m_Batches.clear();
    m_Assigned.clear();
    m_TopBatches = {};
    for (const Quad& quad : quads)
        m_Assigned.push_back(Assign(quad, screenSize));

    // Each batch is filled from its end.
    std::size_t end = 0;
    // Counts of 2 and 3 set `first` to 2 and 5. The backward loop lowers them to 0 and 2, and
    // quads keep their order within a batch.
    for (Batch& batch : m_Batches)
        batch.first = end += batch.count;
    m_Quads.resize(end);
    for (std::size_t i = quads.size(); i-- > 0;)
        m_Quads[--m_Batches[m_Assigned[i]].first] = quads[i];
}

// A quad may join any batch that is not behind something that it overlaps.
std::uint32_t Batcher::Assign(const Quad& quad, Vec2 screenSize) {
    const Rect bounds = quad.GetBounds();
    // Parts beyond the screen count towards the cells at its edge.
    const auto cell = [](float share, int count) { return std::clamp(static_cast<int>(share * count), 0, count - 1); };
    const int left = cell(bounds.min.x / screenSize.x, kColumns);
    const int right = cell(bounds.max.x / screenSize.x, kColumns) + 1;
    const std::span rows(m_TopBatches.begin() + cell(bounds.min.y / screenSize.y, kRows),
                         m_TopBatches.begin() + cell(bounds.max.y / screenSize.y, kRows) + 1);

    std::uint32_t index = 0;
    // The topmost batch below may itself be joined, since later quads in it are drawn later.
    for (const auto& row : rows)
        index = std::max(index, *std::max_element(row.begin() + left, row.begin() + right));
    const auto suits = [&](const Batch& batch) { return batch.texture == quad.texture && batch.blend == quad.blend; };
    while (index < m_Batches.size() && !suits(m_Batches[index]))
        ++index;
    if (index == m_Batches.size())
        m_Batches.push_back({quad.texture, quad.blend});

    ++m_Batches[index].count;
    for (auto& row : rows)
        std::fill(row.begin() + left, row.begin() + right, index);
    return index;
}

} // namespace velmora
