/*
 * Lays out the bars around the field and the icons that fly over it. Each layout function puts
 * together pieces of the kit and attaches the view that runs them. The top bar's view is also
 * handed its nodes here, by paths made of the names that Counters and Level give, so names and
 * paths have to change together. The right bar's buttons come from the table of timed boosts,
 * while the other bars list theirs in place.
 */
#include "scenes/hud/Bars.h"

#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "toolkit/behaviours/Turning.h"
#include "views/hud/ButtonBarView.h"
#include "views/hud/FloatingView.h"
#include "views/hud/LeftBarView.h"
#include "views/hud/RightBarView.h"
#include "views/hud/TopBarView.h"
#include "views/popups/TimedBoosts.h"

namespace velmora {
namespace {

using namespace kit;

/// How far a bar's shadow falls on the field.
constexpr float kBeamShadow = 12;

constexpr float kFlyingIconSize = 64;

// The beam floats, so it takes no room among the bar's other children. A negative inset lets it
// reach past the bar: the top bar passes -12 for its lower edge, the bottom bar -12 for its upper
// one.
Blueprint Beam(std::string_view sprite, Insets overhang) {
    return Picture("Beam", sprite, Image::Fit::Stretch).Floating().Fill().Margin(overhang);
}

/// The icon sits on the left end of the pill.
Blueprint Counter(std::string name, std::string_view icon) {
    // The icon floats too, so the left padding has to keep the number clear of it: 68 wide and
    // moved 14 to the left, it ends at 54, inside the padding of 56.
    return Pill(std::move(name), {Icon("Image", icon, 68).Floating().Aligned(Align::Start, Align::Centre).At(-14, 2),
                                  Label("Text", theme::Number.Sized(36))})
        .Padding({56, 0, 12, 0})
        .Margin({10, 0, 0, 0})
        .MinSize(226, 0)
        .Height(60);
}

Blueprint Counters() {
    return Group("Gred", Row{Counter("TopGC", "Art/Common/GC"), Counter("TopGI", "Art/Common/GI"),
                             Counter("TopTalentPoint", "Art/Common/T"), Counter("TopSkillStone", "Art/Common/S")})
        .Gap(8)
        .Justified(Align::Start);
}

Blueprint Level() {
    const Blueprint portrait = Plate("Image", "Ui/Portrait", 0, {Icon("Icon", "Ui/Icons/Avatar", 84)}).Size(100);
    // The experience bar grows into the width that the avatar, the reward and the clock leave.
    return Group("Level",
                 Row{Group("Avatar", Row{portrait, Label("Text", theme::Action)}).Gap(12),
                     ProgressBar("ExpBar", "Blue", {Label("Text", theme::Badge)}).Grow(),
                     Amount("TalentPointReward", "Art/Common/T").Gap(2), Icon("AutoPlay", "Ui/Icons/Clock", 64)});
}

// Runs on the finished bar through Then, since it looks up children by path. "Image" and "Text"
// inside a counter are named by Counter, and those inside the reward by Amount.
void WireTopBar(Node& bar) {
    TopBarView& view = bar.Add<TopBarView>();
    // Three counters are handed over whole as well as by their icon and text; of TopGC the view
    // gets just the icon and the text.
    view.m_TopTalentPoint = &bar.At("Gred/TopTalentPoint");
    view.m_TopSkillStone = &bar.At("Gred/TopSkillStone");
    view.m_TopGI = &bar.At("Gred/TopGI");
    view.m_GI = &bar.At("Gred/TopGI/Image");
    view.m_GC = &bar.At("Gred/TopGC/Image");
    view.m_TalentPoint = &bar.At("Gred/TopTalentPoint/Image");
    view.m_SkillStone = &bar.At("Gred/TopSkillStone/Image");
    view.m_GIText = &bar.At<Text>("Gred/TopGI/Text");
    view.m_GCText = &bar.At<Text>("Gred/TopGC/Text");
    view.m_TalentPointText = &bar.At<Text>("Gred/TopTalentPoint/Text");
    view.m_SkillStoneText = &bar.At<Text>("Gred/TopSkillStone/Text");
    view.m_AvatarText = &bar.At<Text>("Level/Avatar/Text");
    // The Slider is the one that ProgressBar puts on its own node, and the text below is the child
    // laid over that bar.
    view.m_ExpBar = &bar.At<Slider>("Level/ExpBar");
    view.m_ExpBarText = &bar.At<Text>("Level/ExpBar/Text");
    view.m_TalentPointReward = &bar.At("Level/TalentPointReward");
    view.m_TalentPointRewardText = &bar.At<Text>("Level/TalentPointReward/Text");
    view.m_AutoPlay = &bar.At("Level/AutoPlay");
}

/// A button is "Button" and the name of its icon.
Blueprint LeftButton(const std::string& feature) {
    return SideButton("Button" + feature, "Ui/Icons/" + feature);
}

/// A side button's disc, for a button that is its own picture and so can have no child behind that.
class Disc : public Graphic {
    // Matches SideButton, where the disc's centre is 58 below the top and the icon's is 10 + 44 =
    // 54, hence the shift by -4. At 116 the disc is larger than the button's 88 and shows around
    // it.
    void Draw(Painter& painter) const override { painter.Draw(*m_Sprite, Rect::Around({0, -4}, {116, 116})); }

    // Looked up once, when the component is made, and not at every draw.
    const Sprite* m_Sprite = SpriteAt("Ui/RoundKnob");
};

/// With its margins it takes the same room as a button of the left bar, and the countdown stands where that has its
/// label.
Blueprint BoostButton(EffectType node) {
    const Blueprint glow = Icon("EdgeGlow", "Ui/Halo", 164).With<AutoRotate>(-40.0f).Floating().At(0, -4);
    const Blueprint countdown = Pill("S", {Label("Timer", theme::Badge.Colored(theme::Gold))})
                                    .Padding({12, 0})
                                    .MinSize(112, 44)
                                    .Floating()
                                    .At(0, -66);
    // Height and margins add up to 88 + 10 + 42 = 140, the height of a SideButton. Disc is added
    // before Image so that the picture lies over it. The Image gets no sprite here.
    return Group(NameOf(node), {glow, countdown, Label("Text", theme::Badge).Floating(), RedDot()})
        .With<Button>()
        .With<Disc>()
        .With<Image>()
        .Size(88)
        .Margin({0, 10, 0, 42});
}

Blueprint Tab(const std::string& feature) {
    // The checkmark floats and fills the tab, so showing or hiding it does not move the icon or
    // the label.
    return Group("Button" + feature, Column{Picture("Checkmark", "Ui/Tab").Floating().Fill().Hidden(),
                                            Icon("Image", "Ui/Icons/" + feature, 108),
                                            Label("Text", theme::Badge.Sized(34)), RedDot().At(-2, -2)})
        .With<Toggle>()
        .Justified(Align::Centre)
        .Gap(0)
        .Fill()
        .Grow();
}

} // namespace

Blueprint TopBarLayout() {
    // The beam floats, so the column places just the level row and the counters under it. The
    // Widget makes the bar itself take the taps that land between its pieces.
    return Group("TopBarView", Column{Beam("Ui/BeamTop", {0, 0, 0, -kBeamShadow}), Level(), Counters()})
        .With<Widget>()
        .Then(WireTopBar)
        .Aligned(Align::Stretch, Align::Start)
        .Height(theme::TopBarHeight)
        .Padding({16, 6, 16, 0})
        .Gap(6);
}

Blueprint LeftBarLayout() {
    return SideBar("LeftBarView", Align::Start,
                   {LeftButton("Offline"), LeftButton("PositiveEnergy"), LeftButton("Energy"), LeftButton("Flower"),
                    LeftButton("Dice")})
        .With<LeftBarView>();
}

Blueprint RightBarLayout() {
    Blueprint bar = SideBar("RightBarView", Align::End, {});
    // Buttons stand in the order of the table, and each is named after its boost's ability.
    for (const TimedBoost& boost : TimedBoosts())
        bar.Add(BoostButton(boost.ability));
    return bar.With<RightBarView>();
}

Blueprint BottomBarLayout() {
    // The group is given a retap mode of its own, where RadioGroup keeps the default.
    const Blueprint tabs = Group("View", Row{Tab("MyTree"), Tab("Talent"), Tab("Skill"), Tab("Gem"), Tab("Collect"),
                                             Tab("Achievement"), Tab("Activity"), Tab("Setting")})
                               .With<ToggleGroup>(ToggleGroup::Retap::NotifiesAgain)
                               .Padding({8, 20, 8, 4})
                               .Gap(0)
                               .Fill();
    return Group("ButtonBarView", {Beam("Ui/BeamBottom", {0, -kBeamShadow, 0, 0}), tabs})
        .With<Widget>()
        .With<ButtonBarView>()
        .Aligned(Align::Stretch, Align::End)
        .Height(theme::BottomBarHeight);
}

Blueprint FlyingIconsLayout() {
    // Count and names both come from FloatingView, so the nodes made here agree with the ones it
    // knows. They all start with the same picture.
    Blueprint icons("FloatingView");
    for (int i = 0; i < FloatingView::kIconCount; ++i)
        icons.Add(Icon(FloatingView::IconName(i), "Art/Common/GC", kFlyingIconSize).Floating());
    return icons.With<FloatingView>().Fill();
}

} // namespace velmora
