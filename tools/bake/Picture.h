#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::bake {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, row by row from the top left.
class Picture {
public:
    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height);

    static Picture Load(const std::filesystem::path& png);
    /// The file appears whole or not at all, so an interrupted bake leaves nothing broken behind.
    void Save(const std::filesystem::path& png) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    /// The smallest rectangle that holds all that can be seen.
    Picture Trimmed() const;
    /// Gives transparent pixels the colour of the nearest visible one, so that filtering makes no dark fringes.
    void Bleed();
    /// Copies `source` with its top left at x, y and repeats its edge for `extrusion` pixels all round.
    void Paste(const Picture& source, int x, int y, int extrusion);

    bool operator==(const Picture&) const = default;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace velmora::bake
