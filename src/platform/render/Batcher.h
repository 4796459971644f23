#pragma once

#include "platform/render/DrawList.h"

namespace velmora {

/// Gathers quads that are drawn alike wherever their order cannot be seen, so that a frame takes few calls to draw. It
/// allocates nothing once warm.
class Batcher {
public:
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Build(std::span<const Quad> quads, Vec2 screenSize);

    /// Back to front.
    std::span<const Batch> GetBatches() const { return m_Batches; }
    std::span<const Quad> GetQuads(const Batch& batch) const {
        return std::span(m_Quads).subspan(batch.first, batch.count);
    }

private:
    static constexpr int kColumns = 54;
    static constexpr int kRows = 96;

    /// Counts the quad into a batch, and tells which.
    std::uint32_t Assign(const Quad& quad, Vec2 screenSize);

    std::vector<std::uint32_t> m_Assigned;
    std::vector<Batch> m_Batches;
    std::vector<Quad> m_Quads;

    /// For each cell of a grid over the screen, the last batch that draws there.
    std::array<std::array<std::uint32_t, kColumns>, kRows> m_TopBatches;
};

} // namespace velmora
