/*
 * Reads PNG files into 8-bit RGBA pixels, shrinking them on the way if asked, and writes them
 * back. Load calls ReadHeader once and then ReadRow from the top down; it gathers `reduction` rows
 * in a strip and averages that into one row of the result. The reader reports failure as false,
 * which Load turns into an exception and CountPixels into 0.
 */
#include "platform/render/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

/// Reads a PNG file's rows one after another. libpng reports errors by a long jump, so the functions that call it hold
/// nothing that needs destroying.
class PngReader {
public:
    explicit PngReader(const std::string& path) : m_File(std::fopen(path.c_str(), "rbe")) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() {
        png_destroy_read_struct(&m_Png, &m_Info, nullptr);
        if (m_File)
            std::fclose(m_File);
    }

    bool ReadHeader() {
        // Without m_Png there is no m_Info either, so one test covers both.
        if (!m_File || !m_Info)
            return false;
        if (setjmp(png_jmpbuf(m_Png)))
            return false;
        png_init_io(m_Png, m_File);
        png_read_info(m_Png, m_Info);
        // These conversions bring palette, grey, 16-bit and opaque pictures to four bytes a pixel,
        // which ReadRow relies on when it writes straight into Pixels.
        png_set_expand(m_Png);
        png_set_strip_16(m_Png);
        png_set_gray_to_rgb(m_Png);
        png_set_add_alpha(m_Png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(m_Png, m_Info);
        // The rows of an interlaced picture come in several passes, so they cannot be averaged as
        // they are read.
        return png_get_interlace_type(m_Png, m_Info) == PNG_INTERLACE_NONE;
    }

    bool ReadRow(Pixel* row) {
        // Set anew in each function, because a jump into one that has returned is undefined.
        if (setjmp(png_jmpbuf(m_Png)))
            return false;
        png_read_row(m_Png, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }

    int GetWidth() const { return png_get_image_width(m_Png, m_Info); }
    int GetHeight() const { return png_get_image_height(m_Png, m_Info); }

private:
    // libpng requires that an error handler does not return.
    static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    std::FILE* m_File;
    png_structp m_Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    // Must stay declared after m_Png, from which it is made.
    png_infop m_Info = png_create_info_struct(m_Png);
};

/// Of the square that starts at the column `left` and is as high as the strip. Colours count by their alpha, so that an
/// edge takes nothing from what cannot be seen.
Pixel MeanOf(const Bitmap& strip, int left) {
    unsigned r = 0, g = 0, b = 0, weights = 0;
    for (int y = 0; y < strip.height; ++y)
        for (int x = left; x < left + strip.height; ++x) {
            const Pixel pixel = strip.At(x, y);
            // The added 1 keeps the sum above zero where all is transparent. One opaque red pixel
            // and three clear black ones weigh 256 + 3 = 259: red becomes 65280 / 259, about 252,
            // and alpha 259 / 4 - 1 = 63. In 32 bits the sums hold up to a reduction of 256.
            const unsigned weight = pixel.a + 1;
            r += pixel.r * weight;
            g += pixel.g * weight;
            b += pixel.b * weight;
            weights += weight;
        }
    const float share = 1.0f / weights;
    const auto mean = [share](unsigned sum) { return static_cast<std::uint8_t>(sum * share + 0.5f); };
    return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(weights / (strip.height * strip.height) - 1)};
}

} // namespace

Pixel Pixel::Of(Color color) {
    const auto byte = [](float channel) {
        // Rounds to the nearest byte, so 0.5 becomes 128. NaN fails the comparison and gives 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::Load(const std::string& png, int reduction) {
    const auto require = [&](bool read) {
        if (!read)
            throw std::runtime_error("Cannot read the picture " + png);
    };
    PngReader reader(png);
    require(reader.ReadHeader());

    // Columns and rows that do not fill a whole square are dropped: 103 columns reduced by 4 give
    // 25, without the last 3. At a reduction of 1 the rows go straight into the bitmap and the
    // strip stays unused.
    Bitmap bitmap(reader.GetWidth() / reduction, reader.GetHeight() / reduction);
    Bitmap strip(reader.GetWidth(), reduction);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int row = 0; row < reduction; ++row)
            require(reader.ReadRow(reduction == 1 ? &bitmap.At(0, y) : &strip.At(0, row)));
        for (int x = 0; reduction > 1 && x < bitmap.width; ++x)
            bitmap.At(x, y) = MeanOf(strip, x * reduction);
    }
    return bitmap;
}

long Bitmap::CountPixels(const std::string& png) {
    PngReader reader(png);
    return reader.ReadHeader() ? static_cast<long>(reader.GetWidth()) * reader.GetHeight() : 0;
}

void Bitmap::Save(const std::string& png) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows follow each other without gaps, as they do in
    // `pixels`.
    if (!png_image_write_to_file(&image, png.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + png + ": " + image.message);
}

} // namespace velmora
