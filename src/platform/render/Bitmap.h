#pragma once

#include "platform/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// A colour in bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(Color color);

    friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {}) : width(columns), height(rows), pixels(columns * rows, fill) {}

    /// Each pixel is the mean of `reduction` x `reduction` of the file's, which is never in memory at its full size.
    /// Throws std::runtime_error with one clear line, as does Save.
    static Bitmap Load(const std::string& png, int reduction = 1);
    void Save(const std::string& png) const;

    /// Width times height of the file's picture, from its header; 0 if it cannot be read.
    static long CountPixels(const std::string& png);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace velmora
