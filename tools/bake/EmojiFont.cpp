/*
 * Looks up emoji in a colour bitmap font through FreeType and copies them out as pictures. Library
 * and face live as long as the object. FreeType loads each glyph into the face's one glyph slot,
 * so a mutex is held from the lookup until the pixels are copied.
 */
#include "EmojiFont.h"

#include "Text.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <bit>

namespace velmora::bake {
namespace {

// The leading ones of the first byte give the length in bytes: F0 9F 98 80 has four, so 0x7F >> 4
// keeps three bits and the result is 0x1F600. ASCII has none and keeps all seven bits. Text that
// is cut short ends the loop early.
char32_t FirstCharacter(const std::string& utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const size_t length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (size_t index = 1; index < std::min(length, utf8.size()); ++index)
        character = character << 6 | (utf8[index] & 0x3F);
    return character;
}

Pixel FromPremultipliedBgra(const unsigned char* bgra) {
    const int alpha = bgra[3];
    // Divides the alpha back out: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 must not
    // reach the division.
    const auto straight = [alpha](int value) { return std::uint8_t(alpha ? std::min(255, value * 255 / alpha) : 0); };
    return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), bgra[3]};
}

} // namespace

EmojiFont::EmojiFont(const std::filesystem::path& file)
    : m_Library(nullptr, FT_Done_FreeType), m_Face(nullptr, FT_Done_Face) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool failed =
        FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) || FT_Select_Size(face, 0);
    // Ownership is taken before the check, so a failure halfway still frees what was opened.
    m_Library.reset(library);
    m_Face.reset(face);
    if (failed)
        Fail("cannot open {} as a bitmap font", file.string());
}

Picture EmojiFont::Glyph(const std::string& emoji) {
    const std::scoped_lock lock(m_Mutex);
    const FT_UInt glyph = FT_Get_Char_Index(m_Face.get(), FirstCharacter(emoji));
    const FT_Bitmap& bitmap = m_Face->glyph->bitmap;
    // Index 0 means the font lacks the character. `bitmap` refers into the glyph slot, so its
    // format may be read only after FT_Load_Glyph.
    if (glyph == 0 || FT_Load_Glyph(m_Face.get(), glyph, FT_LOAD_COLOR) || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        Fail("the emoji font has no {}", emoji);

    Picture picture(bitmap.width, bitmap.rows);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = FromPremultipliedBgra(bitmap.buffer + y * bitmap.pitch + x * sizeof(Pixel));
    return picture;
}

} // namespace velmora::bake
