/*
 * Caches glyph coverage in one square sheet, packed left to right in rows. Find rounds the request
 * to a key and returns the known entry, or makes the glyph and has Insert place it. An outlined
 * shape is grown from the plain glyph, which is read back out of the sheet. Rows are only ever
 * added downwards, which lets TakeChanges describe all new content as one strip. Once a glyph
 * finds no room, new ones get an empty entry until Reset.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/Assets.h"
#include "platform/render/Screen.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

/// Sizes and outlines are rounded to this part of a pixel.
constexpr float kStepsPerPixel = 4;

/// Blank pixels around each glyph, so that filtering takes nothing from its neighbours.
constexpr int kGutter = 1;

/// Room for several screens full of text.
int SideFor(float screenScale) {
    return screenScale < 0.65f ? 1024 : screenScale < 1.3f ? 2048 : 4096;
}

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(bool bold, std::uint16_t glyph, float size, float outline) {
    // Rounds to the nearest quarter pixel: 20.1 becomes 80 steps, which is 20 pixels.
    const auto steps = [](float pixels) { return static_cast<std::uint64_t>(pixels * kStepsPerPixel + 0.5f); };
    const std::uint64_t sizeSteps = steps(std::min(size, kMaxSize));
    const std::uint64_t outlineSteps = steps(std::min(outline, kMaxOutline));
    // The fields cannot overlap: the glyph takes bits 0 to 15, bold bit 16, the outline starts at
    // bit 24 and the size at bit 40. The outline is at most 24 * 4 = 96 steps, well within its 16
    // bits.
    const std::uint64_t key = sizeSteps << 40 | outlineSteps << 24 | bold << 16 | glyph;
    if (const auto known = m_Entries.find(key); known != m_Entries.end())
        return known->second;
    if (m_Full)
        return {};

    if (outlineSteps == 0)
        return m_Entries[key] = Insert(Assets::Get().GetTypeface(bold).Rasterise(glyph, sizeSteps / kStepsPerPixel));
    const Entry fill = Find(bold, glyph, size, 0);
    return m_Entries[key] = fill.area.IsEmpty() ? fill : Insert(CoverageOf(fill).Grown(outlineSteps / kStepsPerPixel));
}

// This also sets m_Side back to 0, so the next Insert chooses the size afresh from the screen's
// scale.
void GlyphAtlas::Reset() {
    *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Insert(const Coverage& coverage) {
    if (coverage.values.empty())
        return {};
    if (m_Side == 0)
        m_Side = SideFor(Screen::Get().GetScale());

    // Both side gutters must fit, but m_RowEnd stops at the ink, so a glyph's right gutter doubles
    // as the left gutter of the next.
    if (m_RowEnd + coverage.width + 2 * kGutter > m_Side) {
        m_RowTop = m_RowBottom;
        m_RowEnd = 0;
    }
    const int left = m_RowEnd + kGutter;
    const int top = m_RowTop + kGutter;
    if (top + coverage.height + kGutter > m_Side) {
        m_Full = true;
        return {};
    }
    m_RowEnd = left + coverage.width;
    m_RowBottom = std::max(m_RowBottom, top + coverage.height + kGutter);
    // Only the first insertion since the last TakeChanges notes its row; later ones can lie only
    // in that row or below.
    if (!std::exchange(m_Changed, true))
        m_ChangedFrom = m_RowTop;

    // Reserving the full square once means that later resizes never move the data. Added rows
    // start as zeros, which keeps the gutters blank.
    m_Values.reserve(m_Side * m_Side);
    m_Values.resize(m_Side * m_RowBottom);
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(&coverage.values[y * coverage.width], coverage.width, &m_Values[(top + y) * m_Side + left]);

    const auto box = [&coverage](float x, float y) { return Rect{{x, y}, {x + coverage.width, y + coverage.height}}; };
    // The sheet's y points down but the place's points up, so the place starts at the bottom edge:
    // a top of 10 and a height of 12 span -2 to 10.
    return {box(left, top), box(coverage.left, coverage.top - coverage.height)};
}

// Undoes Insert: the size and ink come from the area, the left and top from the place.
Coverage GlyphAtlas::CoverageOf(const Entry& entry) const {
    const auto whole = [](float value) { return static_cast<int>(value); };
    Coverage coverage{whole(entry.area.Size().x), whole(entry.area.Size().y), whole(entry.place.min.x),
                      whole(entry.place.max.y)};
    coverage.values.resize(coverage.width * coverage.height);
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(&m_Values[(whole(entry.area.min.y) + y) * m_Side + whole(entry.area.min.x)], coverage.width,
                    &coverage.values[y * coverage.width]);
    return coverage;
}

GlyphAtlas::Strip GlyphAtlas::TakeChanges() {
    return std::exchange(m_Changed, false) ? Strip{m_ChangedFrom, ReadRows(m_ChangedFrom, m_RowBottom)} : Strip{};
}

Bitmap GlyphAtlas::ReadRows(int top, int bottom) const {
    Bitmap rows(m_Side, bottom - top);
    std::transform(m_Values.begin() + top * m_Side, m_Values.begin() + bottom * m_Side, rows.pixels.begin(),
                   [](std::uint8_t value) {
                       return Pixel{255, 255, 255, value};
                   });
    return rows;
}

} // namespace velmora
