#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

/// How much of each pixel a glyph covers, from 0 to 255, row by row from the top.
struct Coverage {
    int width = 0;
    int height = 0;

    /// Of the top left corner, from the pen on the baseline; y points up.
    int left = 0;
    int top = 0;

    std::vector<std::uint8_t> values;

    /// The shape grown by `radius` pixels all round, with round corners and a smooth edge.
    Coverage Grown(float radius) const;
};

} // namespace velmora
