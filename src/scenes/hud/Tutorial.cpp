/*
 * Builds the tutorial's card, with its hint picture, and the popup that closes the tutorial. The
 * card is a column of two texts, with an icon and two buttons floating in the padding at its ends.
 * The claim button carries a small component that reads the button's state at each update and sets
 * its glow and size to match, so whoever drives the card has just to make the button interactable
 * or not.
 */
#include "scenes/hud/Tutorial.h"

#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "scenes/kit/Kit.h"
#include "views/hud/NoviceEndView.h"
#include "views/hud/NoviceView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr Vec2 kHintSize{720, 480};
constexpr float kHintBorder = 30;

/// Above the card, which leaves the growth tree's buy button in reach.
constexpr float kHintLift = 420;

constexpr float kStepIconSize = 108;
constexpr float kHintButtonWidth = 126;
constexpr float kClaimButtonWidth = 160;
constexpr float kCardInset = 20;

/// Makes its button glow and throb while that can be pressed.
class Beckon : public Component {
private:
    static constexpr float kSwell = 0.05f;
    static constexpr float kBeatsPerSecond = 1.2f;

    // Expects a Button on the same node and a child "EdgeGlow". The sine runs from -1 to 1, so the
    // scale swings between 0.95 and 1.05, one beat in about 0.83 seconds. When the button is not
    // ready the scale goes back to 1, or it would stay at whatever size the last beat left.
    void Update() override {
        Node& button = GetNode();
        const bool ready = button.At<Button>().IsInteractable();
        const double beat = std::sin(Clock::Get().GetTime() * kBeatsPerSecond * 2 * kPi);
        button.At("EdgeGlow").SetActive(ready);
        button.SetScale(ready ? 1 + kSwell * static_cast<float>(beat) : 1);
    }
};

Blueprint HintPicture() {
    // The negative margin puts the frame 30 outside the picture on each side: 780 by 540 around
    // 720 by 480.
    const Blueprint frame = Picture("Frame", "Ui/PictureFrame").With<Widget>().Floating().Fill().Margin(-kHintBorder);
    // The picture has no sprite yet. It is a child of the card and is lifted by the card's height
    // and 420 more, so it stands well above the card.
    return Picture("Image", {})
        .Add(frame)
        .Add(CloseButton().At(56, 56))
        .Floating()
        .Size(kHintSize.x, kHintSize.y)
        .Aligned(Align::Centre, Align::End)
        .At(0, theme::TutorialCardHeight + kHintLift)
        .Hidden();
}

Blueprint Feature(std::string_view icon, std::string caption) {
    return IconWithCaption(std::string(icon), "Ui/Icons/" + std::string(icon), std::move(caption)).Grow();
}

} // namespace

// The two texts flow down the card; the rest stands in the room that its padding leaves at either end.
Blueprint TutorialCard() {
    // The inset is given on both sides, so the same helper serves either end.
    const auto atEnd = [](Blueprint piece, Align end, float inset) {
        return piece.Floating().Aligned(end, Align::Centre).Margin({inset, 0, inset, 6});
    };
    const Blueprint hintButton =
        Group("Stroke", {Icon("Icon", "Ui/Icons/Help", 92)}).With<Button>().Size(kHintButtonWidth);
    // Beckon looks for the glow by name, so the two are added together.
    const Blueprint claimButton =
        TextButton("Button", theme::skin::Confirm, "领取").Add(EdgeGlow()).With<Beckon>().Width(kClaimButtonWidth);

    // The right padding is the sum of what stands there: the claim button from 20 to 180 and the
    // hint button from 180 to 306. Change a width and both the padding and the insets follow.
    const Blueprint card =
        Plate("View", "Ui/Note",
              {kCardInset + kStepIconSize + theme::Gap, 8, kCardInset + kClaimButtonWidth + kHintButtonWidth, 14},
              Column{atEnd(Icon("Icon", {}, kStepIconSize), Align::Start, kCardInset),
                     Label("Name", theme::Heading.Sized(38).Colored(theme::Leaf)), Label("Desc", theme::Body.Sized(32)),
                     atEnd(hintButton, Align::End, kCardInset + kClaimButtonWidth),
                     atEnd(claimButton, Align::End, kCardInset), HintPicture()})
            .With<Widget>()
            .Justified(Align::Centre)
            .Gap(0)
            .Margin({8, 2})
            .Fill();
    // PanelRoom finds the card as "NoviceView/View" and takes it as showing while "View" is
    // active, so both names have to stay.
    return Group("NoviceView", {card})
        .With<NoviceView>()
        .Aligned(Align::Stretch, Align::End)
        .Height(theme::TutorialCardHeight)
        .Margin({0, 0, 0, theme::BottomBarHeight});
}

Blueprint TutorialEndPopup() {
    // The first argument of Feature is both the node's name and the icon's: "Gem" shows
    // "Ui/Icons/Gem".
    const Blueprint ahead = Well("Features", Row{Feature("Talent", "天赋"), Feature("Skill", "技能"),
                                                 Feature("Gem", "宝石"), Feature("Collect", "商贸")});
    return Popup("NoviceEndView",
                 Column{Icon("Icon", "Ui/Icons/Trophy", 168),
                        Label("Name", theme::Heading.Centred(), "恭喜你，完成了全部新手任务！"),
                        Label("Desc", theme::Body.Centred(), "继续培育成长树，更多玩法等你发现"), ahead,
                        TextButton("Button", theme::skin::Confirm, "继续经营").Width(420)},
                 "农场开张啦")
        .Gap(24)
        .With<NoviceEndView>();
}

} // namespace velmora
