/*
 * Hashes what shows in each square tile of the screen and gives out work only for tiles whose hash
 * differs from the last frame's. Plan goes through the quads twice. The first pass runs front to
 * back: Look notes the tiles where a quad shows and mixes it into their hashes, while solid quads
 * shrink m_Uncovered for those behind. FindChanges then compares the hashes, and the second pass
 * runs back to front, where Patch cuts each quad down to the changed tiles. Sightings point into
 * the frame's quads, so they hold only during Plan.
 */
#include "platform/render/Repainter.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <utility>

namespace velmora {
namespace {

/// In pixels. Smaller tiles save more pixels, and cut quads into more pieces.
constexpr int kSmallestSide = 24;
// A row of tiles has to fit in the 64 bits of a TileRow.
constexpr int kMostColumns = 64;

/// For a quad that touches fewer tiles, asking what it hides costs more than it can save.
constexpr int kTilesOfLargeQuad = 16;

// The result depends on the order of the values, so two quads that swap places in a tile change
// its hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 32;
}

// The texture counts by its address alone. New pixels in the same texture leave the hash as it
// was, which is why Forget has to be called for them.
std::uint64_t HashOf(const Quad& quad) {
    std::uint64_t hash = Mix(reinterpret_cast<std::uintptr_t>(quad.texture), static_cast<int>(quad.blend));
    for (const auto& [position, texel] : quad.corners)
        hash = Mix(Mix(hash, std::bit_cast<std::uint64_t>(position)), std::bit_cast<std::uint64_t>(texel));
    return Mix(hash, std::bit_cast<std::uint32_t>(quad.color));
}

/// `count` bits from `first` on; at least one.
std::uint64_t Bits(int first, int count) {
    // Bits(2, 3) shifts all ones right by 61 to get 0b111, then left by 2 to get 0b11100. A count
    // of 0 would shift by 64, which is undefined.
    return ~std::uint64_t{0} >> (kMostColumns - count) << first;
}

template <class Visit>
void ForEachBit(std::uint64_t bits, Visit visit) {
    // Each round clears the lowest set bit. The bits are a copy, so the visitor may change the row
    // they came from, as LookClosely does.
    for (; bits; bits &= bits - 1)
        visit(std::countr_zero(bits));
}

} // namespace

void Repainter::Plan(const DrawList& frame, Vec2 screenSize, const OpacityTest& opacityOf) {
    Begin(screenSize, frame.GetBackground());
    for (const Quad& quad : frame.GetQuads() | std::views::reverse)
        Look(quad, opacityOf);
    FindChanges();

    // What is still uncovered after the first pass has no solid quad over it, so the background
    // has to be laid there first.
    for (int row = 0; row < m_Rows; ++row)
        m_Uncovered[row] &= m_Changed[row];
    TakeBoxes(m_Uncovered, 0, [this](const Rect& box) { m_BareAreas.push_back(box); });
    for (const Sighting& sighting : m_Sightings | std::views::reverse)
        Patch(sighting);
}

void Repainter::Begin(Vec2 screenSize, Pixel background) {
    // The old hashes belong to another grid of tiles and cannot be compared with the new.
    if (std::exchange(m_ScreenSize, screenSize) != screenSize)
        Forget();
    const auto parts = [](float length, int part) { return std::max(static_cast<int>(std::ceil(length / part)), 1); };
    // The side is chosen so that there are never more than 64 columns. A width of 1080 needs 17
    // pixels, is raised to 24 and gives 45 columns; a width of 2560 needs 40 and gives 64.
    m_Side = std::max(parts(screenSize.x, kMostColumns), kSmallestSide);
    m_Columns = parts(screenSize.x, m_Side);
    m_Rows = parts(screenSize.y, m_Side);

    // Every hash starts from the background, so a new background colour changes all tiles.
    m_Now.assign(m_Columns * m_Rows, Mix(0, std::bit_cast<std::uint32_t>(background)));
    m_Uncovered.assign(m_Rows, Bits(0, m_Columns));
    m_Sightings.clear();
    m_Shown.clear();
    m_BareAreas.clear();
    m_Patches.Clear({});
}

// Notes the tiles in which the quad shows, given all that is in front of it.
void Repainter::Look(const Quad& quad, const OpacityTest& opacityOf) {
    // The rows are found by index and not by pointer, because m_Shown may move as it grows.
    Sighting sighting{&quad, ReachOf(quad.GetBounds()), m_Shown.size(), false};
    const auto [columns, top, rows] = sighting.reach;
    TileRow anywhere = 0;
    for (int row = top; row < top + rows; ++row)
        anywhere |= m_Shown.emplace_back(columns & m_Uncovered[row]);
    if (!anywhere)
        return;
    // This comes before the hashing, so that a quad does not count in tiles where it turns out to
    // be clear.
    if (std::popcount(columns) * rows >= kTilesOfLargeQuad)
        LookClosely(sighting, opacityOf);

    const std::uint64_t hash = HashOf(quad);
    std::uint64_t* hashes = &m_Now[top * m_Columns];
    for (const TileRow shown : ShownOf(sighting)) {
        ForEachBit(shown, [&](int column) { hashes[column] = Mix(hashes[column], hash); });
        hashes += m_Columns;
    }
    m_Sightings.push_back(sighting);
}

// Takes the quad out of the tiles where it is clear, and covers those where it is solid.
void Repainter::LookClosely(Sighting& sighting, const OpacityTest& opacityOf) {
    const Quad& quad = *sighting.quad;
    const Rect bounds = quad.GetBounds();
    const Rect texels = quad.BoundsOf(&Vertex::texel);
    const Transform toTexture = quad.ScreenToTexture();
    // Only an upright quad fills its bounds, so for a turned one the test against them would prove
    // nothing.
    const bool canHide = quad.color.a == 255 && quad.blend == BlendMode::Alpha && quad.IsUpright();
    const Opacity whole = opacityOf(*quad.texture, texels);
    sighting.solid = canHide && whole == Opacity::Solid;

    // When the whole picture is of one kind, no tile has to be looked up on its own.
    const auto opacityIn = [&](const Rect& tile) {
        if (whole != Opacity::Mixed)
            return whole;
        const Rect area = toTexture.Apply(tile).Intersection(texels);
        return area.IsEmpty() ? Opacity::Clear : opacityOf(*quad.texture, area);
    };
    int row = sighting.reach.top;
    for (TileRow& shown : ShownOf(sighting)) {
        ForEachBit(shown, [&](int column) {
            const Rect tile = AreaOf(column, row);
            const Opacity opacity = opacityIn(tile);
            // A solid quad hides what is behind only in tiles that lie wholly within its bounds.
            // In a tile it covers in part, the rest must still be painted.
            if (opacity == Opacity::Clear)
                shown &= ~Bits(column, 1);
            else if (opacity == Opacity::Solid && canHide && tile.Intersection(bounds) == tile)
                m_Uncovered[row] &= ~Bits(column, 1);
        });
        ++row;
    }
}

void Repainter::FindChanges() {
    m_Changed.assign(m_Rows, 0);
    for (int row = 0, tile = 0; row < m_Rows; ++row)
        for (int column = 0; column < m_Columns; ++column, ++tile)
            if (m_Before.empty() || m_Now[tile] != m_Before[tile])
                m_Changed[row] |= Bits(column, 1);
    // This frame's hashes become the ones to compare with next time. The old buffer is refilled by
    // Begin.
    m_Before.swap(m_Now);
}

void Repainter::Patch(const Sighting& sighting) {
    const std::span<TileRow> tiles = ShownOf(sighting);
    for (int row = 0; row < sighting.reach.rows; ++row)
        tiles[row] &= m_Changed[sighting.reach.top + row];
    TakeBoxes(tiles, sighting.reach.top, [&](const Rect& box) {
        Quad quad = *sighting.quad;
        // Only quads that went through LookClosely can be marked solid; small ones keep their
        // blend mode.
        if (sighting.solid)
            quad.blend = BlendMode::Opaque;
        m_Patches.Add(quad, box);
    });
}

Repainter::Reach Repainter::ReachOf(const Rect& bounds) const {
    // Anything beyond the screen is counted in the nearest edge tile, so a reach has at least one
    // column and one row. With a side of 24, bounds from 30 to 70 touch tiles 1 and 2.
    const auto tile = [this](float pixel, int count) {
        return std::clamp(static_cast<int>(pixel / m_Side), 0, count - 1);
    };
    const int left = tile(bounds.min.x, m_Columns);
    const int top = tile(bounds.min.y, m_Rows);
    return {Bits(left, tile(bounds.max.x, m_Columns) - left + 1), top, tile(bounds.max.y, m_Rows) - top + 1};
}

// The last tiles end where the screen does.
Rect Repainter::AreaOf(int column, int row, int columns, int rows) const {
    const auto corner = [this](float x, float y) {
        return Vec2{std::min(x * m_Side, m_ScreenSize.x), std::min(y * m_Side, m_ScreenSize.y)};
    };
    return {corner(column, row), corner(column + columns, row + rows)};
}

std::span<Repainter::TileRow> Repainter::ShownOf(const Sighting& sighting) {
    return std::span(m_Shown).subspan(sighting.firstRow, sighting.reach.rows);
}

// Each run of tiles in a row grows downwards for as long as the rows below have all of it.
template <class Visit>
void Repainter::TakeBoxes(std::span<TileRow> tiles, int top, Visit visit) const {
    // Rows 0b0110 and 0b0111 give two boxes: columns 1 and 2 over both rows, then column 0 of the
    // second row alone.
    for (std::size_t row = 0; row < tiles.size(); ++row)
        while (tiles[row]) {
            const int left = std::countr_zero(tiles[row]);
            const int width = std::countr_one(tiles[row] >> left);
            const TileRow run = Bits(left, width);
            std::size_t end = row;
            // The first round always matches and clears the run from its own row, so the loop
            // around it comes to an end.
            for (; end < tiles.size() && (tiles[end] & run) == run; ++end)
                tiles[end] &= ~run;
            visit(AreaOf(left, top + row, width, end - row));
        }
}

} // namespace velmora
