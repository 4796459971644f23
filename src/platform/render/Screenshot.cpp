/*
 * Paints quads into a bitmap on the processor. TakeScreenshot has the frame drawn into a list,
 * starts from its background and hands the quads to Paint, which goes through them in order so
 * that later ones land on top. Fill finds the pixels whose centres lie in a quad, maps each centre
 * back into the texture, and blends the filtered colour over what is there.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/DrawList.h"
#include "platform/render/Frame.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <map>

namespace velmora {
namespace {

/// A texture's pixels, filtered as a graphics card does it.
class Sampler {
public:
    explicit Sampler(const Texture& texture)
        : m_Reduction(texture.ReductionFor(Screen::Get().GetScale())), m_Bitmap(texture.Read(m_Reduction)) {}

    Color At(Vec2 texel) const {
        // Pixel centres lie at halves, so half a pixel is taken off to make whole numbers fall on
        // them. At a reduction of 2, texel 3 becomes 1.0, which is pixel 1 with nothing of its
        // neighbours.
        const Vec2 point = texel / m_Reduction - Vec2{0.5f, 0.5f};
        // A plain cast would round -0.5 up to 0 and make the weights negative at the left and top
        // edges.
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        const Pixel near[] = {Nearest(x, y), Nearest(x + 1, y), Nearest(x, y + 1), Nearest(x + 1, y + 1)};
        const auto mix = [&](std::uint8_t Pixel::*channel) {
            return Lerp(Lerp<float>(near[0].*channel, near[1].*channel, point.x - x),
                        Lerp<float>(near[2].*channel, near[3].*channel, point.x - x), point.y - y) /
                   255;
        };
        return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
    }

private:
    // Beyond the edge of the bitmap, its outermost pixels go on.
    Pixel Nearest(int x, int y) const {
        return m_Bitmap.At(std::clamp(x, 0, m_Bitmap.width - 1), std::clamp(y, 0, m_Bitmap.height - 1));
    }

    // Must stay declared before m_Bitmap, which is read with it in the constructor.
    int m_Reduction;
    Bitmap m_Bitmap;
};

Color ColorOf(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

void Blend(Pixel& target, Color source, BlendMode blend) {
    const Color behind = ColorOf(target);
    // Added light keeps all that is behind it; otherwise the source takes its share by its alpha.
    const float kept = blend == BlendMode::Additive ? 1 : 1 - source.a;
    target = Pixel::Of({source.r * source.a + behind.r * kept, source.g * source.a + behind.g * kept,
                        source.b * source.a + behind.b * kept, 1});
}

/// The first pixel whose centre is not before `edge`. Quads that share an edge thus share no pixel and leave no gap.
int FirstPixel(float edge, int count) {
    // An edge at 2.5 gives pixel 2, and one at 2.6 gives pixel 3. The clamp keeps the loops in
    // Fill inside the bitmap.
    return std::clamp(static_cast<int>(std::ceil(edge - 0.5f)), 0, count);
}

/// Where the height `y` enters and leaves the quad.
std::pair<float, float> SpanAt(const Quad& quad, float y) {
    float left = INFINITY, right = -INFINITY;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        Vec2 top = quad.corners[i].position;
        Vec2 bottom = quad.corners[(i + 1) % quad.corners.size()].position;
        if (top.y > bottom.y)
            std::swap(top, bottom);
        // The lower end is left out, so a corner between two edges is not counted twice as the
        // height passes it. Level edges are skipped as well, which avoids a division by zero.
        if (y < top.y || y >= bottom.y)
            continue;
        const float x = Lerp(top.x, bottom.x, (y - top.y) / (bottom.y - top.y));
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // When no edge is crossed, left is still above right, and the span is empty.
    return left <= right ? std::pair(left, right) : std::pair(0.0f, 0.0f);
}

void Fill(Bitmap& target, const Quad& quad, const Sampler& sampler) {
    const Transform toTexture = quad.ScreenToTexture();
    const Color tint = ColorOf(quad.color);
    const Rect bounds = quad.GetBounds();
    for (int y = FirstPixel(bounds.min.y, target.height); y < FirstPixel(bounds.max.y, target.height); ++y) {
        const auto [left, right] = SpanAt(quad, y + 0.5f);
        for (int x = FirstPixel(left, target.width), end = FirstPixel(right, target.width); x < end; ++x)
            if (const Color color = sampler.At(toTexture.Apply(Vec2{x + 0.5f, y + 0.5f})); color.a > 0)
                Blend(target.At(x, y), color * tint, quad.blend);
    }
}

} // namespace

void Paint(Bitmap& target, std::span<const Quad> quads) {
    // Making a sampler reads the texture's bitmap, so each texture gets one for the whole call,
    // made when its first quad comes up.
    std::map<const Texture*, Sampler> samplers;
    for (const Quad& quad : quads)
        Fill(target, quad, samplers.try_emplace(quad.texture, *quad.texture).first->second);
}

Bitmap TakeScreenshot() {
    DrawList list;
    DrawFrame(list);

    const Vec2 size = Screen::Get().GetSize();
    Bitmap shot(static_cast<int>(size.x), static_cast<int>(size.y), list.GetBackground());
    Paint(shot, list.GetQuads());
    return shot;
}

void SaveScreenshot(const std::string& file) {
    TakeScreenshot().Save(file);
}

} // namespace velmora
