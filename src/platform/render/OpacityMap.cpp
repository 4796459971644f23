#include "platform/render/OpacityMap.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

constexpr int kCellSide = 2;

} // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap, int reduction)
    : m_Reduction(reduction), m_Columns((bitmap.width + kCellSide - 1) / kCellSide),
      m_Rows((bitmap.height + kCellSide - 1) / kCellSide), m_Opaque(m_Columns * m_Rows, true) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            m_Opaque[y / kCellSide * m_Columns + x / kCellSide] &= bitmap.At(x, y).a == 255;
}

bool OpacityMap::IsOpaque(const Rect& area) const {
    if (m_Opaque.empty())
        return false;
    const auto cell = [this](float texel, float reach, int count) {
        return std::clamp(static_cast<int>(texel / m_Reduction + reach) / kCellSide, 0, count - 1);
    };
    const int left = cell(area.min.x, -0.5f, m_Columns);
    const int width = cell(area.max.x, 0.5f, m_Columns) - left + 1;
    for (int row = cell(area.min.y, -0.5f, m_Rows); row <= cell(area.max.y, 0.5f, m_Rows); ++row)
        if (std::memchr(&m_Opaque[row * m_Columns + left], false, width))
            return false;
    return true;
}

} // namespace velmora
