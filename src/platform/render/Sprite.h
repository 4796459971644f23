#pragma once

#include "platform/base/Geometry.h"

#include <string>

namespace velmora {

class Texture;

/// A picture in an atlas. Sprites belong to Assets and live as long as the engine.
struct Sprite {
    std::string path; ///< "Textures/Buttons/Green"
    std::string name; ///< "Green"
    const Texture* texture = nullptr;
    Rect area;     ///< In the texture's pixels, from its top left.
    Insets border; ///< In pixels: what keeps its size when a nine-slice is stretched.

    Vec2 GetSize() const { return area.Size(); }
};

} // namespace velmora
