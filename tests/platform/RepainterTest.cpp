/*
 * Checks on bitmaps that painting a plan's bare areas and quads over the last picture gives the
 * same result as painting the whole new frame. Plan records the shapes into m_Frame in drawing
 * order and hands that list to m_Repainter, which compares it with what it planned before; Repaint
 * applies the outcome to a picture. The sequence of Plan calls within a test therefore matters,
 * and a new fixture starts with nothing remembered.
 */
#include "platform/render/Repainter.h"

#include "platform/render/Painter.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

#include <random>

namespace velmora {
namespace {

constexpr int kSide = 64;
constexpr Rect kWhole{{}, {kSide, kSide}};
// Alpha in Fade is (31 - x) / 12, at least 1 up to x = 19 and at most 0 from x = 31, so this part
// lies wholly in the solid columns and kClearPart wholly in the clear ones.
constexpr Rect kSolidPart{{4, 4}, {12, 60}};
constexpr Rect kClearPart{{36, 4}, {60, 60}};

/// From the left: solid, fading, clear.
struct Fade : Texture {
    Bitmap Read(int) const override {
        Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bitmap.At(x, y) = Pixel::Of({1.0f * x / kSide, 1.0f * y / kSide, 1, (31 - x) / 12.0f});
        return bitmap;
    }
};

class RepainterTest : public EngineTest {
protected:
    struct Shape {
        Rect texels;
        Rect place;
        float degrees = 0;
        Color color;
    };

    void Plan(const std::vector<Shape>& shapes, Color background = Color::Hex(0x204060)) {
        m_Frame.Clear(background);
        for (const Shape& shape : shapes)
            Painter(m_Frame, Transform::Of(shape.place.Centre(), shape.degrees, {1, 1}), {{}, m_Size})
                .DrawArea(m_Texture, shape.texels, Rect::Around({}, shape.place.Size()), shape.color);
        m_Repainter.Plan(m_Frame, m_Size, [this](const Texture&, const Rect& area) { return m_Opacity.Of(area); });
    }

    void Repaint(Bitmap& picture) const {
        // Bare areas must be filled before the quads go on, since a blended quad needs the right
        // colour beneath it.
        for (const Rect& area : m_Repainter.GetBareAreas())
            for (int y = area.min.y; y < area.max.y; ++y)
                std::fill_n(&picture.At(area.min.x, y), static_cast<int>(area.Size().x), m_Frame.GetBackground());
        Paint(picture, m_Repainter.GetQuads());
    }

    Fade m_Texture;
    OpacityMap m_Opacity{m_Texture.Read(1), 1};
    Vec2 m_Size{250, 190};
    DrawList m_Frame;
    Repainter m_Repainter;
};

/// Cutting a quad may round a colour the other way.
int CountDifferences(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i], q = b.pixels[i];
        // A pixel counts once however many channels are off, and alpha is not compared.
        count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
    }
    return count;
}

TEST_F(RepainterTest, PatchesOverTheLastFrameGiveTheNext) {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<float>(random() % limit); };
    const auto anyShape = [&] {
        // The fractions keep edges off whole pixels; about a third of the shapes are turned and a
        // quarter are half transparent.
        return Shape{below(2) ? kWhole : kSolidPart,
                     Rect::Around({below(250) + 0.3f, below(190) + 0.2f}, {below(300) + 1, below(200) + 1}),
                     below(3) ? 0 : below(360), Color{}.WithAlpha(below(4) ? 1 : 0.5f)};
    };
    std::vector<Shape> shapes(5);
    // Kept through all 60 frames, so a patch missed in one frame still shows in later ones.
    Bitmap picture(m_Size.x, m_Size.y);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 3)
            shapes[random() % shapes.size()] = anyShape();
        else
            std::ranges::shuffle(shapes, random);
        Plan(shapes, Color::Hex(frame / 10 * 0x112233));
        Repaint(picture);

        Bitmap whole(m_Size.x, m_Size.y, m_Frame.GetBackground());
        Paint(whole, m_Frame.GetQuads());
        ASSERT_EQ(CountDifferences(picture, whole), 0) << "in frame " << frame;
    }
}

TEST_F(RepainterTest, NothingIsPaintedThatIsHiddenClearOrUnchanged) {
    const Shape hidden{kWhole, {{50, 50}, {90, 90}}}, cover{kSolidPart, {{}, m_Size}}, glass{kClearPart, {{}, m_Size}};
    Plan({hidden, cover, glass});
    EXPECT_THAT(m_Repainter.GetQuads(), testing::ElementsAre(testing::Field(&Quad::blend, BlendMode::Opaque)));
    EXPECT_TRUE(m_Repainter.GetBareAreas().empty());

    // Dropping a covered shape and a clear one leaves the look unchanged, so nothing is due.
    Plan({cover});
    EXPECT_TRUE(m_Repainter.GetQuads().empty());

    m_Repainter.Forget();
    Plan({cover});
    EXPECT_EQ(m_Repainter.GetQuads().size(), 1u);

    // The cover is still 190 high, so bounds of 189 show that its quad is cut to the new size.
    m_Size.y -= 1;
    Plan({cover});
    ASSERT_EQ(m_Repainter.GetQuads().size(), 1u);
    EXPECT_EQ(m_Repainter.GetQuads()[0].GetBounds(), (Rect{{}, m_Size}));
}

} // namespace
} // namespace velmora
