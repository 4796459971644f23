#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/GrowthPanels.h"
#include "scenes/panels/SelectionGlow.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "views/panels/MyTreeView.h"

namespace velmora {
namespace {

using namespace kit;

// A node's id is its place on a grid, counted along the rows from the top left. Whatever a node needs is next to it.
constexpr int kFirstId = 7010000;
constexpr int kColumns = 25;
constexpr float kPitch = 190;
constexpr float kSlotSize = 120;

/// Around the root, with room to bring the outermost nodes to the middle of the view.
constexpr Vec2 kPictureSize{26 * kPitch, 26 * kPitch};

constexpr float kDetailsHeight = 326;
constexpr Vec2 kBuyButtonSize{500, theme::ButtonHeight};
constexpr float kDetailsIconSize = 116;

/// From the root.
Vec2 PlaceOf(int id) {
    const auto cell = [](int n) { return Vec2{static_cast<float>(n % kColumns), static_cast<float>(-(n / kColumns))}; };
    return (cell(id - kFirstId) - cell(static_cast<int>(MyTreeView::kRoot) - kFirstId)) * kPitch;
}

Blueprint Slots() {
    Blueprint slots("Obj");
    for (const auto& [node, info] : Tables().m_MyTreeConfig->GetInfos())
        slots.Add(Icon(std::to_string(info.Id), {}, kSlotSize).At(PlaceOf(info.Id)));
    return slots.Fill();
}

Blueprint NodeButton() {
    const Blueprint glow =
        Blueprint("Particle Image").With<SelectionGlow>(SpriteAt("Ui/Glow"), SpriteAt("Ui/Tree/Star")).Fill();
    const Blueprint level = Picture("Text", "Ui/Pill")
                                .With<Text>(theme::Badge)
                                .MinSize(100, 42)
                                .Aligned(Align::Centre, Align::End)
                                .At(0, -26);
    return Group("Item", {Picture("Leaves", "Ui/Tree/Leaves").Fill().Margin(-28), glow,
                          Picture("Image", "Textures/Buttons/Green").Fill(),
                          Picture("Icon", {}).Fill().Margin({11, 4, 11, 18}), level})
        .With<Button>()
        .Size(kSlotSize)
        .Hidden();
}

/// The view makes a line as narrow as a twig; the leaves on it stand out to the sides.
Blueprint Branch() {
    return Group("Line", {Picture("Branch", "Ui/Tree/Branch", Image::Fit::Stretch).Size(80, kPitch)}).Hidden();
}

/// Far behind the tree, the sky stands still while the tree pans over it, so that the view's edge never cuts a cloud.
/// Each cloud keeps its margin from the view's edges, and is as wide and as opaque as given.
struct Cloud {
    Align horizontal, vertical;
    Insets margin;
    float width;
    float opacity;
    bool flipped;
};

constexpr Cloud kClouds[] = {
    {Align::Start, Align::Start, {70, 96, 0, 0}, 250, 0.5f, false},
    {Align::End, Align::Start, {0, 70, 150, 0}, 110, 0.3f, false},
    {Align::End, Align::Centre, {0, 0, 56, 120}, 200, 0.42f, true},
    {Align::Start, Align::End, {120, 0, 0, 110}, 130, 0.3f, true},
};

/// The cloud's sprite is 300 by 134.
constexpr float kCloudAspect = 134.0f / 300;

constexpr Insets kViewMargin{0, 0, 0, kDetailsHeight + theme::Gap};

Blueprint Sky() {
    Blueprint sky = Group("Sky").With<Image>(SpriteAt("Ui/Tree/Sky"), Image::Fit::Stretch);
    for (const Cloud& cloud : kClouds) {
        const std::string_view sprite = cloud.flipped ? "Ui/Tree/CloudFlipped" : "Ui/Tree/Cloud";
        sky.Add(Picture("Cloud" + std::to_string(&cloud - kClouds), sprite, Image::Fit::Stretch,
                        Color{}.WithAlpha(cloud.opacity))
                    .Size(cloud.width, cloud.width * kCloudAspect)
                    .Aligned(cloud.horizontal, cloud.vertical)
                    .Margin(cloud.margin));
    }
    return sky.Fill().Margin(kViewMargin);
}

/// Its leaves drift by as the tree pans, in front of the sky.
Blueprint Tree() {
    const Blueprint picture = Group("Image", {Icon("Sun", "Ui/Tree/Sun", 4 * kPitch), Slots(), NodeButton(), Branch()})
                                  .With<Image>(SpriteAt("Ui/Tree/Breeze"), Image::Fit::Tile)
                                  .Fill();
    return ScrollArea("ScrollViewConversation", kPictureSize, {picture})
        .Add(Picture("Window", "Ui/Tree/Window").Floating().Fill().Margin(-2))
        .Fill()
        .Margin(kViewMargin);
}

/// Of one height for every node, so that the buy button on it stays under the finger.
Blueprint Details() {
    const Blueprint title = Label("Text", theme::Action).Aligned(Align::Start, Align::Start).Margin({0, 10, 0, 0});
    const Blueprint name = Group("Name", Row{Icon("Image", {}, kDetailsIconSize), title})
                               .Height(kBuyButtonSize.y)
                               .Aligned(Align::Start, Align::Start);
    const Blueprint level = Label("Lv", theme::Badge.Colored(theme::Gold))
                                .Aligned(Align::Start, Align::Start)
                                .Margin({kDetailsIconSize + theme::Gap, 70, 0, 0});
    const Blueprint preview = Label("Desc", theme::Chalk).Fill().Margin({0, kBuyButtonSize.y + 8, 0, 0});
    return DarkWell("Infomation", {name, level, preview}).Height(kDetailsHeight).Aligned(Align::Stretch, Align::End);
}

Blueprint BuyButton() {
    constexpr float kInset = 20;
    const Blueprint price = Group("GC", Row{Amount("Reward", "Art/Common/GC", theme::Action.Sized(46)),
                                            Label("Watch", theme::Action, "观看视频")})
                                .Gap(4);
    return Plate("ButtonBuy", "Textures/Buttons/ToggleOn", {16, 8, 16, 18}, {price})
        .With<Button>()
        .Size(kBuyButtonSize.x, kBuyButtonSize.y)
        .Aligned(Align::End, Align::End)
        .Margin({0, 0, kInset, kDetailsHeight - kBuyButtonSize.y - kInset});
}

} // namespace

Blueprint MyTreePanel() {
    return Group("MyTreeView", {PanelView({Sky(), Tree(), Details(), BuyButton()}, "成长树")}).With<MyTreeView>();
}

} // namespace velmora
