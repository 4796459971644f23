#pragma once

#include <string>
#include <vector>

namespace velmora::bake {

/// What one line of recipe puts into the icon frame.
struct Icon {
    std::string path;
    std::string size;   ///< Width and height in pixels.
    std::string layers; ///< SVG elements in a box of 100 × 100, from back to front.
};

/// Reads one file of recipes; assets/README.md describes their form.
std::vector<Icon> ParseRecipes(const std::string& text);

} // namespace velmora::bake
