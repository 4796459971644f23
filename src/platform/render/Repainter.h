#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/OpacityMap.h"

#include <functional>

namespace velmora {

/// Works out the least that has to be painted over the last frame to get the next, which matters most where there is
/// no graphics card and every pixel costs. It looks at the screen in square tiles, and leaves a quad out of each tile
/// where it is clear, where something solid hides it, or where all is as it was. It allocates nothing once warm.
class Repainter {
public:
    /// For an area of a texture, in its pixels.
    using OpacityTest = std::function<Opacity(const Texture&, const Rect&)>;

    /// The first frame, and one of a new size, is painted whole.
    void Plan(const DrawList& frame, Vec2 screenSize, const OpacityTest& opacityOf);

    /// Has the next frame painted whole: for when the last is lost, or a texture's pixels have been replaced.
    void Forget() { m_Before.clear(); }

    /// To be filled with the frame's background first.
    std::span<const Rect> GetBareAreas() const { return m_BareAreas; }

    /// Back to front. Those that are solid all over have BlendMode::Opaque.
    std::span<const Quad> GetQuads() const { return m_Patches.GetQuads(); }

private:
    /// A bit for each tile in a row of the screen, from the left.
    using TileRow = std::uint64_t;

    /// The tiles that some bounds touch.
    struct Reach {
        TileRow columns;
        int top;
        int rows;
    };

    /// A quad of the frame, and where its rows begin in m_Shown.
    struct Sighting {
        const Quad* quad;
        Reach reach;
        std::size_t firstRow;
        bool solid;
    };

    void Begin(Vec2 screenSize, Pixel background);
    void Look(const Quad& quad, const OpacityTest& opacityOf);
    void LookClosely(Sighting& sighting, const OpacityTest& opacityOf);
    void FindChanges();
    void Patch(const Sighting& sighting);

    Reach ReachOf(const Rect& bounds) const;
    Rect AreaOf(int column, int row, int columns = 1, int rows = 1) const;
    std::span<TileRow> ShownOf(const Sighting& sighting);

    /// Uses up `tiles`, which begin at the row `top`, in as few boxes as come easily.
    template <class Visit>
    void TakeBoxes(std::span<TileRow> tiles, int top, Visit visit) const;

    Vec2 m_ScreenSize;
    int m_Side = 0;
    int m_Columns = 0;
    int m_Rows = 0;

    /// For each tile, a hash of all that shows in it.
    std::vector<std::uint64_t> m_Now;
    std::vector<std::uint64_t> m_Before;

    std::vector<TileRow> m_Uncovered; ///< By the quads looked at so far.
    std::vector<TileRow> m_Changed;
    std::vector<Sighting> m_Sightings; ///< Front to back.
    std::vector<TileRow> m_Shown;

    std::vector<Rect> m_BareAreas;
    DrawList m_Patches;
};

} // namespace velmora
