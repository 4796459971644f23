#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Texture.h"
#include "platform/text/Coverage.h"

#include <unordered_map>

namespace velmora {

/// The glyphs that have been drawn lately, in white, at the sizes that they have on the screen. It is filled row by row
/// and never grows: when it is full, it is emptied and starts again. It has no memory until the first glyph.
class GlyphAtlas : public Texture {
public:
    /// Sizes and outlines beyond these, in pixels, are for the caller to stretch.
    static constexpr float kMaxSize = 256;
    static constexpr float kMaxOutline = 24;

    struct Entry {
        Rect area;  ///< In the atlas. Empty for a glyph without ink, or without room.
        Rect place; ///< In pixels from the pen on the baseline; y points up.
    };

    /// Rows of the atlas, from `top` on.
    struct Strip {
        int top = 0;
        Bitmap bitmap;
    };

    /// The glyph itself, or with an `outline` the larger shape that goes under it.
    Entry Find(bool bold, std::uint16_t glyph, float size, float outline);

    /// A glyph has found no room.
    bool IsFull() const { return m_Full; }
    void Reset();

    /// The atlas is square. Its size suits the screen, and changes only when it is empty.
    int GetSide() const { return m_Side; }

    /// The rows that have changed since the last call, for whoever keeps a copy.
    Strip TakeChanges();
    Bitmap Read(int) const override { return ReadRows(0, m_RowBottom); }

private:
    Entry Insert(const Coverage& coverage);
    Coverage CoverageOf(const Entry& entry) const;
    Bitmap ReadRows(int top, int bottom) const;

    std::unordered_map<std::uint64_t, Entry> m_Entries;
    std::vector<std::uint8_t> m_Values;
    int m_Side = 0;
    int m_RowTop = 0;
    int m_RowBottom = 0;
    int m_RowEnd = 0;
    int m_ChangedFrom = 0;
    bool m_Changed = false;
    bool m_Full = false;
};

} // namespace velmora
