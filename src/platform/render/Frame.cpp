/*
 * Builds the whole picture of a frame in a draw list, from back to front. The stage's nodes are
 * walked from the root, and each visible world graphic is noted with a copy of the painter that
 * carries its transform and tint. The notes are then sorted and drawn, with a glow pass on top if
 * a volume asks for one. Canvases follow, and the bars round the viewport come last. All of it may
 * run twice in one frame, so a graphic's drawing must not advance any state.
 */
#include "platform/render/Frame.h"

#include "platform/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldGraphic.h"
#include "platform/scene/Stage.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <memory_resource>
#include <tuple>

namespace velmora {
namespace {

constexpr Color kBarColor = Color::Hex(0x1d2a17);
constexpr float kGlowScale = 1.08f;

/// More graphics than this are drawn as well, but cost an allocation in each frame.
constexpr std::size_t kUsualGraphicCount = 2048;

/// Finds what a camera sees, and draws it from back to front.
class WorldPass {
public:
    // Reserving at once matters: a monotonic buffer does not reuse what a growing vector gives
    // back, so growing in steps would use up the room early.
    explicit WorldPass(const Camera& camera) : m_Camera(camera) { m_Items.reserve(kUsualGraphicCount); }

    void Collect(const Node& node, Painter painter) {
        // Returning here leaves out the children too. Nodes that hold a canvas are skipped because
        // the canvases are drawn separately, after the world.
        if (!node.IsActive() || node.GetOpacity() <= 0 || HoldsCanvas(node))
            return;
        painter.Enter(node.GetLocalTransform());
        painter.Tint(Color{}.WithAlpha(node.GetOpacity()));
        // Items copy the painter only after each live graphic of the node has been prepared.
        for (const Graphic* graphic : node.GetGraphics())
            if (graphic->IsLive())
                graphic->Prepare(painter);
        for (const Graphic* graphic : node.GetGraphics())
            if (graphic->IsLive())
                Take(*graphic, painter);
        for (const auto& child : node.GetChildren())
            Collect(*child, painter);
    }

    void Draw() {
        // The order number settles ties, since this sort is not stable: graphics equal in layer
        // and row keep the order of the tree.
        std::ranges::sort(m_Items, {}, [](const Item& item) { return std::tuple(item.layer, item.row, item.order); });
        for (const Item& item : m_Items) {
            // A copy, so that the glow pass still finds the item's painter as it was collected.
            Painter painter = item.painter;
            item.graphic->Draw(painter);
        }
        if (m_Bloom && m_Bloom->active)
            DrawGlow(m_Bloom->intensity);
    }

private:
    struct Item {
        int layer;
        float row;
        std::size_t order;
        const WorldGraphic* graphic;
        Painter painter;
    };

    static bool HoldsCanvas(const Node& node) {
        return std::ranges::any_of(Ui::Get().GetCanvases(), [&](const Canvas* it) { return &it->GetNode() == &node; });
    }

    void Take(const Graphic& graphic, const Painter& painter) {
        if (const auto* seen = dynamic_cast<const WorldGraphic*>(&graphic)) {
            // In this mode a graphic with a larger screen y is drawn later, over those with a
            // smaller one. Otherwise all rows are 0 and the tree decides within a layer.
            const float row =
                m_Camera.m_SortMode == Camera::SortMode::Orthographic ? painter.GetTransform().origin.y : 0;
            // A NaN row would leave the sort without a consistent order, so it is kept out here.
            if (m_Camera.DistanceTo(graphic.GetNode().GetDepth()) >= 0 && !std::isnan(row))
                m_Items.push_back({seen->m_Layer, row, m_Items.size(), seen, painter});
        } else if (const auto* volume = dynamic_cast<const PostProcessVolume*>(&graphic)) {
            // The last volume in the tree decides, even if its bloom is inactive and an earlier
            // one's was not.
            m_Bloom = volume->m_Bloom;
        }
    }

    // Draws each item again, added to the finished world and enlarged about its own origin. It
    // changes the stored painters, so it can run only once per pass.
    void DrawGlow(float intensity) {
        for (Item& item : m_Items) {
            item.painter.SetBlend(BlendMode::Additive);
            item.painter.Tint(Color{}.WithAlpha(intensity));
            item.painter.Enter(Transform::Of({}, 0, {kGlowScale, kGlowScale}));
            item.graphic->Draw(item.painter);
        }
    }

    const Camera& m_Camera;
    std::optional<Bloom> m_Bloom;
    // Lies inside the object, and so on the stack of DrawLayers. The order of these three members
    // matters: the vector must go before the resource it draws on, and that before the bytes.
    alignas(Item) std::byte m_Room[kUsualGraphicCount * sizeof(Item)];
    std::pmr::monotonic_buffer_resource m_Memory{m_Room, sizeof m_Room};
    std::pmr::vector<Item> m_Items{&m_Memory};
};

void DrawBars(DrawList& list, const Screen& screen) {
    const Vec2 size = screen.GetSize();
    const Rect inside = screen.GetViewport();
    const Sprite& white = *Assets::Get().FindSprite("Ui/White");
    // No transform, so the bars are given in screen pixels. A side without a margin makes an empty
    // bar, which the painter drops.
    Painter painter(list, {}, {{}, size});
    for (const Rect& bar : {Rect{{}, {inside.min.x, size.y}}, Rect{{inside.max.x, 0}, size},
                            Rect{{}, {size.x, inside.min.y}}, Rect{{0, inside.max.y}, size}})
        painter.Draw(white, bar, kBarColor);
}

void DrawLayers(DrawList& list) {
    const Screen& screen = Screen::Get();
    const Camera* camera = Camera::Main();
    list.Clear(camera && camera->m_ClearMode == Camera::ClearMode::SolidColor ? camera->m_Background : Color::Hex(0));
    if (camera) {
        WorldPass world(*camera);
        world.Collect(Stage::Get().GetRoot(), Painter(list, camera->WorldToScreen(), screen.GetViewport()));
        world.Draw();
    }
    Ui::Get().Draw(Painter(list, screen.CanvasToScreen(), screen.GetViewport()));
    DrawBars(list, screen);
}

} // namespace

void DrawFrame(DrawList& list) {
    DrawLayers(list);

    // Emptying the atlas moves the glyphs that this frame has already used, so it is drawn again.
    if (GlyphAtlas& glyphs = Assets::Get().GetGlyphAtlas(); glyphs.IsFull()) {
        glyphs.Reset();
        // Starts by clearing the list, so no quad with the old glyph places remains.
        DrawLayers(list);
    }
}

} // namespace velmora
