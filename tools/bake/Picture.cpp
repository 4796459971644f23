/*
 * Does the pixel work of the bake: PNG input and output through libpng's simplified interface,
 * trimming, spreading colour into transparent areas and pasting with a repeated edge. Pixels lie
 * row by row in one vector of width times height entries. The four bytes of a Pixel match libpng's
 * RGBA format, so the vector serves directly as its buffer.
 */
#include "Picture.h"

#include "Text.h"

#include <png.h>

#include <algorithm>

namespace velmora::bake {
namespace {

/// Fainter pixels, such as the outskirts of a glow, do not count when trimming.
constexpr int kVisibleAlpha = 8;

} // namespace

Picture::Picture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(width * height) {}

Picture Picture::Load(const std::filesystem::path& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, png.c_str())) {
        Picture picture(image.width, image.height);
        // Set between the two calls, this makes libpng convert whatever the file holds to 8-bit
        // RGBA. The size is known only after the first call.
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, picture.m_Pixels.data(), 0, nullptr))
            return picture;
    }
    Fail("cannot read {}: {}", png.string(), image.message);
}

void Picture::Save(const std::filesystem::path& png) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(m_Width),
                    .height = png_uint_32(m_Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The unfinished file lies in the same folder, so the rename replaces the old picture in one
    // step.
    const std::string unfinished = png.string() + ".part";
    if (!png_image_write_to_file(&image, unfinished.c_str(), 0, m_Pixels.data(), 0, nullptr))
        Fail("cannot write {}: {}", png.string(), image.message);
    std::filesystem::rename(unfinished, png);
}

Picture Picture::Trimmed() const {
    // Right and bottom are one past the last visible pixel: visible columns 3 to 7 give 3 and 8, a
    // width of 5. Right stays 0 only if nothing is visible, and the picture is then returned
    // whole.
    int left = m_Width, top = m_Height, right = 0, bottom = 0;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (At(x, y).alpha >= kVisibleAlpha) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right == 0)
        return *this;

    Picture trimmed(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        std::copy_n(&At(left, y), trimmed.m_Width, &trimmed.At(0, y - top));
    return trimmed;
}

// A breadth-first search that starts from all pixels with any alpha at once. Colour spreads one
// step at a time, sideways, up and down, so the first to reach a pixel is a nearest one. Each
// pixel is queued at most once, and a fully transparent picture stays as it is.
void Picture::Bleed() {
    const int count = m_Width * m_Height;
    std::vector<bool> coloured(count);
    std::vector<int> queue;
    for (int index = 0; index < count; ++index)
        if (m_Pixels[index].alpha > 0) {
            coloured[index] = true;
            queue.push_back(index);
        }

    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % m_Width;
        // Steps to the side are checked by column, or they would wrap: at width 4, the left
        // neighbour of index 4 would be index 3, in the row above. The range check below catches
        // steps past the top and bottom.
        for (const int to : {x > 0 ? from - 1 : -1, x + 1 < m_Width ? from + 1 : -1, from - m_Width, from + m_Width}) {
            if (to < 0 || to >= count || coloured[to])
                continue;
            m_Pixels[to] = m_Pixels[from];
            m_Pixels[to].alpha = 0;
            coloured[to] = true;
            queue.push_back(to);
        }
    }
}

// Overwrites without blending. Clamping makes columns -2 and -1 read column 0. At does not check
// bounds, so the caller must leave `extrusion` pixels of room on every side.
void Picture::Paste(const Picture& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.m_Height + extrusion; ++row)
        for (int column = -extrusion; column < source.m_Width + extrusion; ++column)
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.m_Width - 1), std::clamp(row, 0, source.m_Height - 1));
}

} // namespace velmora::bake
