/*
 * Opens a font with FreeType, finds the glyph and advance of a character, and renders a glyph's
 * coverage. Find and Rasterise both go through GetFace, which opens the file at the first call.
 * Find measures in the font's own units and keeps its answers, so it does not depend on the size
 * that Rasterise leaves set on the shared face.
 */
#include "platform/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velmora {
namespace {

constexpr char32_t kBox = U'□';

} // namespace

struct Typeface::Face {
    // Closes the face too: FreeType destroys a library's faces along with it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float size = 0;
};

Typeface::Typeface(std::string file) : m_File(std::move(file)) {}

Typeface::~Typeface() = default;

Typeface::Face& Typeface::GetFace() {
    if (!m_Face) {
        auto opened = std::make_unique<Face>();
        if (FT_Init_FreeType(&opened->library) || FT_New_Face(opened->library, m_File.c_str(), 0, &opened->face))
            throw std::runtime_error("Cannot read the font " + m_File);
        // Kept only once both calls have succeeded, so the next call after a failure tries to open
        // the file again.
        m_Face = std::move(opened);
    }
    return *m_Face;
}

Typeface::Glyph Typeface::Find(char32_t character) {
    if (const auto known = m_Known.find(character); known != m_Known.end())
        return known->second;

    const FT_Face face = GetFace().face;
    const FT_UInt own = FT_Get_Char_Index(face, character);
    const FT_UInt index = own ? own : FT_Get_Char_Index(face, kBox);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 500 in a font of 1000 units per em is kept as 0.5, which makes 18 at size 36.
    // Missing characters are remembered as well.
    return m_Known[character] = {static_cast<std::uint16_t>(index), !own,
                                 static_cast<float>(advance) / face->units_per_EM};
}

Coverage Typeface::Rasterise(std::uint16_t glyph, float size) {
    const FT_Face face = GetFace().face;
    // GetFace must have run by now, as it fills m_Face. FreeType takes 64ths of a point, and a
    // resolution of 0 means 72 dpi, where a point is a pixel.
    if (std::exchange(m_Face->size, size) != size)
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * 64), 0, 0);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                      face->glyph->bitmap_top};
    coverage.values.resize(bitmap.width * bitmap.rows);
    // Copied row by row, because the pitch of a FreeType bitmap can exceed its width.
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width, coverage.values.data() + y * coverage.width);
    return coverage;
}

} // namespace velmora
