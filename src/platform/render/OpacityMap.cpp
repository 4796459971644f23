/*
 * Answers whether a part of a texture is wholly clear, wholly solid or neither, without looking at
 * its pixels again. The constructor gathers the alpha of each 2 by 2 block into one byte, and a
 * query compares the bytes of the cells it touches.
 */
#include "platform/render/OpacityMap.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

constexpr int kCellSide = 2;

constexpr Opacity OpacityOf(Pixel pixel) {
    return pixel.a == 0 ? Opacity::Clear : pixel.a == 255 ? Opacity::Solid : Opacity::Mixed;
}

} // namespace

// Sizes round up, so a width of 5 gives 3 columns. Combining bits makes a cell Mixed once it holds
// both kinds.
OpacityMap::OpacityMap(const Bitmap& bitmap, int reduction)
    : m_Reduction(reduction), m_Columns((bitmap.width + kCellSide - 1) / kCellSide),
      m_Rows((bitmap.height + kCellSide - 1) / kCellSide), m_Cells(m_Columns * m_Rows) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            m_Cells[y / kCellSide * m_Columns + x / kCellSide] |= static_cast<std::uint8_t>(OpacityOf(bitmap.At(x, y)));
}

Opacity OpacityMap::Of(const Rect& area) const {
    if (m_Cells.empty())
        return Opacity::Mixed;
    // Reaches half a bitmap pixel further on each side, as far as linear filtering reads. At a
    // reduction of 2, an area from 8 to 16 covers cells 1 to 4.
    const auto cell = [this](float texel, float reach, int count) {
        return std::clamp(static_cast<int>(texel / m_Reduction + reach) / kCellSide, 0, count - 1);
    };
    const int left = cell(area.min.x, -0.5f, m_Columns);
    const int width = cell(area.max.x, 0.5f, m_Columns) - left + 1;
    const int top = cell(area.min.y, -0.5f, m_Rows);
    const int bottom = cell(area.max.y, 0.5f, m_Rows);

    // All cells are alike if the first row equals itself moved by one, and every other row equals the first.
    const std::uint8_t* first = &m_Cells[top * m_Columns + left];
    bool alike = Opacity{*first} != Opacity::Mixed && std::memcmp(first, first + 1, width - 1) == 0;
    for (int row = 1; alike && row <= bottom - top; ++row)
        alike = std::memcmp(first, first + row * m_Columns, width) == 0;
    return alike ? Opacity{*first} : Opacity::Mixed;
}

} // namespace velmora
