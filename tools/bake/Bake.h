#pragma once

#include <filesystem>

namespace velmora::bake {

struct BakePaths {
    std::filesystem::path assets;    ///< Holds `sprites/` and `icons/`.
    std::filesystem::path baked;     ///< Gets `sprites.txt` and `atlas/`.
    std::filesystem::path cache;     ///< Keeps rendered pictures from one bake to the next.
    std::filesystem::path converter; ///< The program rsvg-convert.
    std::filesystem::path emojiFont;
};

/// Bakes the sprites and icon recipes into atlas pages; assets/README.md describes the sources and the result.
/// Throws, naming the source, when one is faulty.
void Bake(const BakePaths& paths);

} // namespace velmora::bake
