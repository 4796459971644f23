/*
 * Draws small scenes and checks the resulting quads, their order, colours and areas, or the pixels
 * of a saved picture. Scene tests go through DrawFrame, which fills the draw list from the spawned
 * nodes; clipping, slicing and batching tests drive a Painter on the same list directly.
 * Animations, particles and floating numbers are run for a set time first, so their expected
 * results follow from the durations given. Quads are listed in the order they are painted, which
 * many expectations rest on.
 */
#include "platform/Assets.h"
#include "platform/render/Animator.h"
#include "platform/render/Batcher.h"
#include "platform/render/Camera.h"
#include "platform/render/FloatingNumbers.h"
#include "platform/render/Frame.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Typeface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

/// A screen of 108 x 192 pixels, and a camera that shows one world unit in each.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::Get().Resize({108, 192});
        Spawn(Blueprint("Camera").With<Camera>(108.0f, kBlue));
    }

    static const Sprite* White() { return Assets::Get().FindSprite("Ui/White"); }

    static Blueprint Square(Color color, int layer = 0) {
        return Blueprint("Square").Then([=](Node& node) {
            auto& renderer = node.Add<SpriteRenderer>(White(), layer);
            renderer.m_Color = color;
            renderer.m_Size = {20, 20};
        });
    }

    std::vector<Pixel> DrawnColors() {
        DrawFrame(m_List);
        std::vector<Pixel> colors;
        for (const Quad& quad : m_List.GetQuads())
            colors.push_back(quad.color);
        return colors;
    }

    float DrawnArea() const {
        float area = 0;
        for (const Quad& quad : m_List.GetQuads()) {
            const auto& [a, b, c, d] = quad.corners;
            // Half the cross product of the diagonals is a quad's area: for a square of side 10
            // that is 200 / 2 = 100.
            area += std::abs(Cross(c.position - a.position, d.position - b.position)) / 2;
        }
        return area;
    }

    DrawList m_List;
};

TEST_F(RenderTest, TheWorldIsDrawnByLayerThenHeightAndOnlyWhereSeen) {
    Spawn(Square(kRed, 1).At(0, 30));
    Spawn(Square(kGreen).At(0, -5));
    Spawn(Square(kBlue).At(0, 5));
    Spawn(Square({}).Hidden());
    Spawn(Square({})).SetDepth(-1);
    // The view reaches 54 units to each side, and this square begins at 60.
    EXPECT_FALSE(Spawn(Square({}).At(70, 0)).At<SpriteRenderer>().IsVisible());
    // Within layer 0 the higher square comes first, so the lower one covers it. Red is highest of
    // all but comes last because of its layer.
    EXPECT_THAT(DrawnColors(), ElementsAre(Pixel::Of(kBlue), Pixel::Of(kGreen), Pixel::Of(kRed)));

    Camera::Main()->m_SortMode = Camera::SortMode::TreeOrder;
    Spawn(Blueprint("Canvas", {Square({}, -1)}).With<Canvas>());
    // Green now precedes blue as it was spawned first, while layers still count. The canvas is
    // painted after the world, even with its square on layer -1.
    EXPECT_THAT(DrawnColors(), ElementsAre(Pixel::Of(kGreen), Pixel::Of(kBlue), Pixel::Of(kRed), Pixel::Of({})));
}

TEST_F(RenderTest, AScreenshotShowsOpacityMaterialsAndBars) {
    Screen::Get().Resize({200, 192});
    Spawn(Blueprint("Faded", {Square(kRed).At(0, 40)})).SetOpacity(0.2f);
    Spawn(Square(kGreen).At(50, 0)).At<SpriteRenderer>().m_Material = Assets::Get().FindMaterial("Materials/Additive");

    const std::string file = m_DataFolder.GetPath() + "/shot.png";
    SaveScreenshot(file);
    const Bitmap shot = Bitmap::Load(file);
    // The square's centre is 40 above the middle row, 96. Red at a fifth over blue gives 0.2 * 255
    // = 51 and 0.8 * 255 = 204.
    EXPECT_EQ(shot.At(100, 56), (Pixel{51, 0, 204, 255}));
    EXPECT_EQ(shot.At(153, 96), (Pixel{0, 255, 255, 255}));
    // The view stays 108 wide in the middle of 200 pixels, so it fills columns 46 to 153 and the
    // bars begin at 45 and 154. The green square would reach to 160 and is cut there.
    EXPECT_EQ(shot.At(46, 96), Pixel::Of(kBlue));
    EXPECT_NE(shot.At(45, 96), Pixel::Of(kBlue));
    EXPECT_EQ(shot.At(154, 96), shot.At(45, 96));
    // The parent of this path is a file, so nothing can be created below it.
    EXPECT_THROW(SaveScreenshot(file + "/below-a-file.png"), std::runtime_error);
}

TEST_F(RenderTest, ClippingCutsThePictureAlongWithTheShape) {
    Painter painter(m_List, {}, {{0, 0}, {10, 10}});
    painter.DrawArea(*White()->texture, {{100, 100}, {140, 140}}, {{5, -10}, {25, 10}});
    ASSERT_EQ(m_List.GetQuads().size(), 1u);
    EXPECT_EQ(m_List.GetQuads()[0].GetBounds(), (Rect{{5, 0}, {10, 10}}));
    // There are two texels to a unit. Of the 20 by 20 shape the left 5 and the upper 10 units
    // remain, so 10 by 20 texels, counted down from the top.
    EXPECT_EQ(m_List.GetQuads()[0].BoundsOf(&Vertex::texel), (Rect{{100, 100}, {110, 120}}));

    // A square on its tip, of which a regular octagon is left.
    m_List.Clear({});
    painter.Enter(Transform::Of({5, 5}, 45, {1, 1}));
    painter.Draw(*White(), Rect::Around({}, {10, 10}));
    // A regular octagon 10 wide has an area of 2 * (√2 - 1) * 100, about 82.84. The sum does not
    // depend on how many quads it is cut into.
    EXPECT_NEAR(DrawnArea(), 82.84f, 0.01f);
}

TEST_F(RenderTest, SlicesAndTilesCoverTheirRectangleOnce) {
    Sprite framed = *White();
    framed.border = 3;
    Painter painter(m_List, {}, {{0, 0}, {100, 100}});
    // Two borders of 3 do not fit into a height of 4, yet the pieces must neither overlap nor
    // leave a gap.
    painter.DrawSliced(framed, {{0, 0}, {50, 4}});
    // Most of this lies left of the clip, which leaves 25 by 10. Tiles of 7 do not divide the
    // rectangle evenly, so some are cut.
    painter.DrawTiled(framed, {{-1000, 0}, {25, 10}}, {7, 7});
    EXPECT_NEAR(DrawnArea(), 50 * 4 + 25 * 10, 0.01f);
}

TEST_F(RenderTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    const Page a("a"), b("b");
    const Rect screen{{}, {1000, 1000}};
    Painter painter(m_List, {}, screen);
    const auto draw = [&](const Texture& texture, float x) {
        painter.DrawArea(texture, {}, Rect::Around({x, 500}, {50, 50}));
    };
    for (const float x : {100, 300}) {
        draw(a, x);
        draw(b, x);
    }
    // Overlaps the b at 300 and so must be painted after it.
    draw(a, 320);

    Batcher batcher;
    batcher.Build(m_List.GetQuads(), screen.Size());
    std::vector<std::pair<const Texture*, std::size_t>> batches;
    for (const Batcher::Batch& batch : batcher.GetBatches())
        batches.emplace_back(batch.texture, batch.count);
    using testing::Pair;
    // The a at 300 touches nothing drawn since the first a and may join its batch, and likewise
    // for b. The last a needs a batch of its own.
    EXPECT_THAT(batches, ElementsAre(Pair(&a, 2), Pair(&b, 2), Pair(&a, 1)));
}

TEST_F(RenderTest, OutlinesLieUnderAllFillsAndSurviveAFullAtlas) {
    const TextStyle style{.size = 200, .outlineWidth = 20, .outlineColor = kBlue};
    Spawn(Blueprint("Canvas", {Blueprint("Text").With<Text>(style, "农 <color=#FF0000>场")}).With<Canvas>());
    RunFrames();

    GlyphAtlas& atlas = Assets::Get().GetGlyphAtlas();
    // Each size takes its own place in the atlas, so counting down fills it after the text was
    // already drawn once.
    for (float size = GlyphAtlas::kMaxSize; !atlas.IsFull(); --size)
        atlas.Find(true, Assets::Get().GetTypeface(true).Find(U'田').index, size, 0);

    // Red cannot be read on blue, so that letter is outlined in white.
    EXPECT_THAT(DrawnColors(), ElementsAre(Pixel::Of(kBlue), Pixel::Of({}), Pixel::Of({}), Pixel::Of(kRed)));

    const Rect outline = m_List.GetQuads()[0].GetBounds();
    EXPECT_EQ(outline.Inset(2), m_List.GetQuads()[2].GetBounds());
    // A corner on whole pixels and a size equal to that in texels mean that each texel falls on
    // exactly one pixel.
    EXPECT_EQ(outline.min, (Vec2{std::round(outline.min.x), std::round(outline.min.y)}));
    EXPECT_EQ(outline.Size(), m_List.GetQuads()[0].BoundsOf(&Vertex::texel).Size());
}

TEST_F(RenderTest, TheOldestNumberMakesWayAndAllExpire) {
    auto& numbers =
        Spawn(Blueprint("Numbers").With<FloatingNumbers>(FloatingNumberStyle{.prefix = "+"})).At<FloatingNumbers>();
    numbers.SetPoolSize(2);
    Node& followed = Spawn(Blueprint("Followed"));
    // The pool holds two, so the third number pushes out the first.
    for (const char* text : {"1", "2", "3"}) {
        numbers.Spawn({}, text, &followed);
        RunSeconds(0.3);
    }
    EXPECT_THAT(numbers.GetTexts(), ElementsAre("+2", "+3"));
    followed.Destroy();
    // Now "2" is 1.1 seconds old and has expired, while "3" is 0.8 and remains although the node
    // it followed is gone.
    RunSeconds(0.5);
    EXPECT_THAT(numbers.GetTexts(), ElementsAre("+3"));
    RunSeconds(0.3);
    EXPECT_THAT(numbers.GetTexts(), ElementsAre());
}

TEST_F(RenderTest, ANumberThatWouldCoverOneStillRisingOfAnyKindGoesAboveIt) {
    // Without drift the numbers stand still, so a greater height can only come from stacking.
    const FloatingNumberStyle still{.drift = {}};
    Node& kinds = Spawn(Blueprint("Numbers", {Blueprint("Coins").With<FloatingNumbers>(still),
                                              Blueprint("Experience").With<FloatingNumbers>(still)}));
    auto& numbers = kinds.At<FloatingNumbers>("Coins");
    const auto drawnHeight = [this] {
        DrawFrame(m_List);
        Rect bounds = m_List.GetQuads()[0].GetBounds();
        for (const Quad& quad : m_List.GetQuads())
            bounds = bounds.Union(quad.GetBounds());
        return bounds.Size().y;
    };
    numbers.Spawn({}, "8");
    RunSeconds(0.25);
    const float line = drawnHeight();

    // Over one that fades already, a number stays where it is.
    RunSeconds(0.5);
    numbers.Spawn({}, "8");
    // Two stacked numbers would be about two lines high.
    EXPECT_LT(drawnHeight(), 1.5f * line);

    kinds.At<FloatingNumbers>("Experience").Spawn({0.5f, 0}, "8");
    numbers.Spawn({-0.5f, 0}, "8");
    RunSeconds(0.25);
    // Three lines: the new numbers overlap the one still standing and each other, though one is of
    // another kind.
    EXPECT_GT(drawnHeight(), 2.5f * line);

    // A pile of four is as high as they go.
    RunSeconds(1);
    for (int i = 0; i < 6; ++i)
        numbers.Spawn({}, std::to_string(i));
    // The fifth and sixth are dropped, and the older four keep their places.
    EXPECT_THAT(numbers.GetTexts(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(RenderTest, ParticlesPlayOnceOrLoop) {
    const ParticleEffect effect{.sprite = White(), .count = 4, .duration = 1, .startLifetime = 1, .playOnEnable = true};
    auto& particles = Spawn(Blueprint("Sparks").With<ParticleSystem>(effect)).At<ParticleSystem>();
    RunSeconds(0.6);
    // Four particles over one second are born at 0, 0.25, 0.5 and 0.75, so three are out by 0.6.
    EXPECT_EQ(DrawnColors().size(), 3u);
    RunSeconds(1.2);
    EXPECT_FALSE(particles.IsPlaying());

    particles.m_Effect.loop = true;
    particles.Play();
    // The last particle is gone at 0.75 + 1 = 1.75, and only then does the loop begin again; 0.1
    // seconds later one particle is out.
    RunSeconds(1.75 + 0.1);
    EXPECT_EQ(DrawnColors().size(), 1u);
    particles.GetNode().SetActive(false);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(RenderTest, AnAnimatorPlaysTheFirstClipThatFits) {
    // The animator's frames are told apart by address, so empty sprites will do.
    const Sprite first{}, second{}, idle{};
    // The first clip needs Walk to be 1 and shows two frames a second, flipped. The second has no
    // condition and fits whenever the first does not.
    const std::vector<Animator::Clip> clips{{{&first, &second}, 2, {{"Walk", 1}}, true}, {{&idle}}};
    Node& node = Spawn(Square({}).With<Animator>(clips));
    const auto& renderer = node.At<SpriteRenderer>();
    RunSeconds(0.7);
    EXPECT_EQ(renderer.m_Sprite, &idle);
    node.At<Animator>().SetBool("Walk", true);
    // The checks fall 0.4, 0.8 and 1.2 seconds after the switch, and frames change each 0.5, so
    // the third sees the clip start over.
    for (const Sprite* frame : {&first, &second, &first}) {
        RunSeconds(0.4);
        EXPECT_EQ(renderer.m_Sprite, frame);
    }
    EXPECT_TRUE(renderer.m_FlipX);
}

} // namespace
} // namespace velmora
