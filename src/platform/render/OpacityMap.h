#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"

namespace velmora {

/// How much an area of a picture hides of what is behind it. Two areas together have the bits of both.
enum class Opacity : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

/// Where a texture is clear and where it is solid, in coarse cells. An empty map knows of neither.
class OpacityMap {
public:
    OpacityMap() = default;
    OpacityMap(const Bitmap& bitmap, int reduction);

    /// Of all that filtering can reach from `area`, which is in the texture's own pixels.
    Opacity Of(const Rect& area) const;

private:
    int m_Reduction = 1;
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<std::uint8_t> m_Cells; ///< The bits of an Opacity.
};

} // namespace velmora
