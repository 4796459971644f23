#include "standins/VideoPlaceholder.h"

#include "platform/Assets.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {
namespace {

// The canvas order, meant to be higher than that of any canvas in the game.
constexpr int kAboveTheGame = 10000;

constexpr float kPanelWidth = 900;
constexpr Vec2 kBarSize{720, 56};
constexpr float kBarRim = 6;
// The fill at the start: 56 less a rim of 6 above and below leaves 44 in height. It begins 48
// wide, not at zero.
constexpr Vec2 kEmptyFill{48, kBarSize.y - 2 * kBarRim};
// 720 less both rims, so a full bar is 708 wide and stays inside its frame.
constexpr float kFullFillWidth = kBarSize.x - 2 * kBarRim;

constexpr TextStyle kBody{.size = 38, .color = Color::Hex(0x4a2f1b), .align = TextAlign::Centre, .lineHeight = 1.45f};
constexpr TextStyle kCountdown{.size = 52, .color = Color::Hex(0x2c6e15), .bold = true, .align = TextAlign::Centre};
constexpr TextStyle kHint{.size = 32, .color = Color::Hex(0x75522f), .align = TextAlign::Centre};
constexpr TextStyle kTitle{.size = 54,
                           .bold = true,
                           .align = TextAlign::Centre,
                           .outlineWidth = 6,
                           .outlineColor = Color::Hex(0x3a2312),
                           .wrap = false};

Blueprint Picture(std::string name, std::string_view sprite, Image::Fit fit = Image::Fit::Auto) {
    return Blueprint(std::move(name)).With<Image>(Assets::Get().FindSprite(sprite), fit);
}

Blueprint Label(std::string name, const TextStyle& style, std::string text = {}) {
    return Blueprint(std::move(name)).With<Text>(style, std::move(text));
}

// Moves up 18 and back without end. It runs on unscaled time, as the countdown does, so a change
// of the game's time scale affects neither.
void Hop(Node& node, float seconds) {
    Tweens::Get().Play(
        node,
        Tween::MoveAnchored({0, 18}, seconds).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo).Unscaled());
}

/// The "film": the robot hops about beside the video sign.
Blueprint Film() {
    // The hop starts in a callback because a tween needs a live node, which a blueprint does not
    // have yet. With 0.45 and 0.6 seconds each way, the two actors fall out of step and meet again
    // every 3.6 seconds.
    const auto actor = [](std::string name, std::string_view sprite, float size, float hopSeconds) {
        return Picture(std::move(name), sprite).Size(size).Then([hopSeconds](Node& node) { Hop(node, hopSeconds); });
    };
    return Picture("Film", "Ui/WellLight")
        .Flowing(Flow::Row)
        .Gap(56)
        .Height(280)
        .Add(actor("Robot", "Field/Robot/Idle1", 150, 0.45f))
        .Add(Picture("Video", "Art/Other/Video").Size(170))
        .Add(actor("Coin", "Art/Common/GC", 150, 0.6f));
}

Blueprint Panel() {
    return Picture("Panel", "Ui/Panel")
        .Width(kPanelWidth)
        .Flowing(Flow::Column)
        .Padding({72, 110, 72, 72})
        .Gap(30)
        .Add(Film())
        .Add(Label("Text", kBody, "电脑版没有真正的广告，\n这个画面代替激励视频。"))
        .Add(Label("Countdown", kCountdown))
        .Add(Picture("Bar", "Ui/Pill")
                 .Size(kBarSize.x, kBarSize.y)
                 .Padding(kBarRim)
                 .Add(Picture("Fill", "Ui/FillGreen").Aligned(Align::Start, Align::Centre)))
        .Add(Label("Hint", kHint, "提前关闭将无法获得奖励"))
        .Add(Picture("Title", "Ui/Banner")
                 .Size(560, 116)
                 .Floating()
                 .Aligned(Align::Centre, Align::Start)
                 .At(0, 40)
                 .Add(Label("Text", kTitle, "休息一下").At(0, 3)));
}

Blueprint Layout() {
    return Blueprint(std::string(VideoPlaceholder::kNodeName))
        .With<Canvas>(kAboveTheGame)
        .Add(Picture("Backdrop", "Title/Backdrop", Image::Fit::Cover).With<Widget>().Fill())
        .Add(Panel())
        .Add(Picture("ButtonClose", "Ui/RoundClose")
                 .With<Button>()
                 .Size(Control::kMinHitSize)
                 .Aligned(Align::End, Align::Start)
                 .Margin(40));
}

} // namespace

void VideoPlaceholder::Show(float seconds, Ended onEnded) {
    // Kept across scenes, so a scene change during the video does not swallow the report its
    // caller waits for.
    Stage::Get().GetRoot().Instantiate(Layout().With<VideoPlaceholder>(seconds, onEnded)).KeepAcrossScenes();
}

void VideoPlaceholder::Awake() {
    GetNode().At<Button>("ButtonClose").onClick.AddListener([this] { End(false); });
    // Fills in the countdown and bar at once, since the blueprint leaves the countdown's text
    // empty.
    ShowProgress();
}

void VideoPlaceholder::Update() {
    m_Elapsed += Clock::Get().GetUnscaledDelta();
    // The end is checked before drawing, so the countdown does not show 0 and the bar is not drawn
    // past its full width.
    if (m_Elapsed >= m_Length)
        End(true);
    else
        ShowProgress();
}

void VideoPlaceholder::ShowProgress() {
    const Node& panel = GetNode().At("Panel");
    // Rounds up, so a started second still counts: with 1.2 of 5 seconds gone, 3.8 are left and 4
    // is shown.
    panel.At<Text>("Countdown").SetText(fmt::format("{:.0f} 秒后获得奖励", std::ceil(m_Length - m_Elapsed)));
    // In the same example 0.24 of the time has passed, and the width is 48 + 0.24 × 660 = 206.4.
    // The length is a divisor and must be above zero.
    panel.At("Bar/Fill").SetSize({std::lerp(kEmptyFill.x, kFullFillWidth, m_Elapsed / m_Length), kEmptyFill.y});
}

void VideoPlaceholder::End(bool watched) {
    GetNode().Destroy();
    // Taking the callback out of the member leaves it empty, so a second End, say a tap on close
    // in the frame the time runs out, reports nothing. The call comes last, when the node is
    // already marked for removal and the callback may start something new.
    if (const Ended onEnded = std::exchange(m_OnEnded, {}))
        onEnded(watched);
}

} // namespace velmora
