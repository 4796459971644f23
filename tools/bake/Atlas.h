#pragma once

#include "Picture.h"

#include <array>
#include <string>

namespace velmora::bake {

struct Sprite {
    std::string path;
    Picture picture;
    std::array<int, 4> border{}; ///< Left, top, right and bottom of a nine-slice sprite, in pixels.
};

/// Packs the sprites and writes `sprites.txt` and `atlas/` into `folder`. Pages that come out as they were are left
/// alone, and pages that are no longer needed are deleted.
void WriteAtlas(const std::vector<Sprite>& sprites, const std::filesystem::path& folder);

} // namespace velmora::bake
