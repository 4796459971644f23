#pragma once

#include "platform/render/DrawList.h"

#include <functional>

namespace velmora {

/// Makes a frame cheap to show without changing how it looks. It cuts away what large opaque quads hide, lets those be
/// drawn without blending, and gathers quads of one texture wherever their order cannot be seen. This matters most
/// where there is no graphics card and every pixel costs. It allocates nothing once warm.
class Batcher {
public:
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool opaque = false;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Whether an area of a texture, in its pixels, lets nothing show through.
    using OpacityTest = std::function<bool(const Texture&, const Rect&)>;

    void Build(const DrawList& list, Vec2 screenSize, const OpacityTest& isOpaque);

    /// Back to front.
    std::span<const Batch> GetBatches() const { return m_Batches; }
    std::span<const Quad> GetQuads(const Batch& batch) const {
        return std::span(m_Quads).subspan(batch.first, batch.count);
    }

private:
    static constexpr int kColumns = 54;
    static constexpr int kRows = 96;

    struct Piece {
        Quad quad;
        bool opaque;
        std::size_t batch = 0;
    };

    void KeepUncovered(const Piece& piece, std::span<const Rect> covers);
    void Assign(Piece& piece, Vec2 screenSize);

    float m_LargeArea = 0;
    std::vector<Rect> m_Covers;
    std::vector<Piece> m_Pieces; ///< Front to back.
    std::vector<Batch> m_Batches;
    std::vector<Quad> m_Quads;

    /// For each cell of a grid over the screen, the last batch that draws there.
    std::array<std::array<std::uint32_t, kColumns>, kRows> m_TopBatches;
};

} // namespace velmora
