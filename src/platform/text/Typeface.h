#pragma once

#include "platform/text/Coverage.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace velmora {

/// One weight of the game's font. The file is opened on first use, which throws std::runtime_error if it is damaged.
class Typeface {
public:
    struct Glyph {
        std::uint16_t index = 0;
        bool missing = false; ///< The font lacks the character, and this is the box.
        float advance = 0;    ///< As a share of the text's size.
    };

    explicit Typeface(std::string file);
    ~Typeface();

    Glyph Find(char32_t character);

    /// Unhinted, so that a text has the same shape at every size. `size` is in pixels.
    Coverage Rasterise(std::uint16_t glyph, float size);

private:
    struct Face;

    Face& GetFace();

    std::string m_File;
    std::unique_ptr<Face> m_Face;
    std::unordered_map<char32_t, Glyph> m_Known;
};

} // namespace velmora
