#pragma once

#include "Picture.h"

#include <memory>
#include <mutex>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velmora::bake {

/// The pictures of a colour bitmap font. Any thread may ask for one.
class EmojiFont {
public:
    explicit EmojiFont(const std::filesystem::path& file);

    /// The glyph of the first character of `emoji` (UTF-8). Fails when the font has none.
    Picture Glyph(const std::string& emoji);

private:
    std::mutex m_Mutex;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_Library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> m_Face;
};

} // namespace velmora::bake
