#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"

namespace velmora {

/// Where a texture lets nothing show through, in coarse cells. An empty map knows of no such place.
class OpacityMap {
public:
    OpacityMap() = default;
    OpacityMap(const Bitmap& bitmap, int reduction);

    /// Of all that filtering can reach from `area`, which is in the texture's own pixels.
    bool IsOpaque(const Rect& area) const;

private:
    int m_Reduction = 1;
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<std::uint8_t> m_Opaque;
};

} // namespace velmora
