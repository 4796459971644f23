/*
 * Builds the talent sheet, whose pieces share one area and are held apart by their own alignments
 * and margins: heading and count at the top, the list of learned talents below them, then three
 * cards, and the back and draw buttons along the bottom. The list's margins are reckoned from the
 * sizes of the other pieces, so these sizes must change through the constants. Names, effects and
 * levels are left blank, in nodes under the group that carries TalentView.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/CardFlip.h"
#include "scenes/panels/GrowthPanels.h"
#include "views/panels/TalentView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kHeadingHeight = 52;
constexpr float kRowIconSize = 104;
constexpr Vec2 kCardSize{316, 480};
/// On a card's face: its picture as large as the longest text leaves room for, and the name close under it.
constexpr float kCardIconSize = 120;
constexpr float kCardNameHeight = 46;
constexpr float kFlipStagger = 0.12f;
constexpr float kBackButtonWidth = kCardSize.x;

/// From the bottom of the sheet.
constexpr float kCardsBottom = theme::ButtonHeight + theme::Gap;
// Adds up from the bottom: the buttons, a gap, the cards of 480 and another gap. The list ends
// there, clear of the cards.
constexpr float kListBottom = kCardsBottom + kCardSize.y + theme::Gap;

constexpr TextStyle kEffect = theme::Body.Sized(Text::kMinSize);

// Starts out hidden and blank, and is the only row that the list is built with.
Blueprint TalentRow() {
    constexpr float kIndent = kRowIconSize + theme::Gap;
    return Card("Item",
                {Icon("Icon", {}, kRowIconSize).Aligned(Align::Start, Align::Centre),
                 Label("Name", theme::Heading.Sized(38)).Aligned(Align::Start, Align::Start).Margin({kIndent, 0, 0, 0}),
                 Label("Desc", kEffect).Fill().Margin({kIndent, 56, 0, 0}),
                 Tag("Lv").Aligned(Align::End, Align::Start)})
        .Padding({20, 14, 20, 20})
        .Hidden();
}

// The note for an empty list and the hidden row lie in the same column. The top margin of 52 + 10
// = 62 keeps the list below the heading.
Blueprint LearnedTalents() {
    const Blueprint empty =
        Group("Empty", Column{Icon("Icon", "Ui/Icons/Talent"),
                              Label("Text", theme::Small.Centred(), "升级可以获得天赋点\n抽三张卡，选一个天赋吧！")})
            .Padding({0, 56});
    return ScrollList("Scroll View", Column{empty, TalentRow()})
        .With<Image>(SpriteAt("Ui/WellLight"))
        .Padding({14, 12, 14, 6})
        .Fill()
        .Margin({0, kHeadingHeight + 10, 0, kListBottom});
}

Blueprint TalentCard(int number) {
    // A copy, so that the tighter lines apply to the cards and not to the rows of the list.
    TextStyle effect = kEffect.Centred();
    effect.lineHeight = 1.15f;
    // Padding takes 10 + 46 of the card's 480, the icon 120 and the name 46, which leaves 258 for
    // the effect, as there is no gap. The level floats over the bottom edge and takes nothing from
    // that.
    const Blueprint face =
        Plate("bg", "Ui/Cards/Face", {13, 10, 13, 46},
              Column{Icon("Icon", {}, kCardIconSize), Label("Name", theme::Action.Sized(40)).Height(kCardNameHeight),
                     Label("Desc", effect).Grow(), Tag("Lv").Floating().Aligned(Align::Centre, Align::End).At(0, -6)})
            .Gap(0)
            .Fill()
            .Hidden();
    // The plate itself is the card's back and the button; the face lies on it, hidden at first.
    // Numbers start at 1, so CardFlip gets 0, 0.12 and 0.24.
    return Plate("Image" + std::to_string(number), "Ui/Cards/Back", 0, {face})
        .With<Button>()
        .With<CardFlip>(kFlipStagger * (number - 1))
        .Size(kCardSize.x, kCardSize.y);
}

Blueprint Cards() {
    return Group("Card", Row{TalentCard(1), TalentCard(2), TalentCard(3)})
        .Justified(Align::Stretch)
        .Aligned(Align::Stretch, Align::End)
        .Margin({0, 0, 0, kCardsBottom});
}

Blueprint DrawButton() {
    const Blueprint button =
        SkinnedButton("Button", theme::skin::Confirm,
                      Row{Label("Text", theme::Action, "抽取天赋"), Amount("Reward", "Art/Common/T")})
            .Gap(28)
            .Fill();
    // The left margin is the back button's width and a gap, so the draw button takes what is left
    // of the line.
    return Group("Buttons", {button})
        .Aligned(Align::Stretch, Align::End)
        .Margin({kBackButtonWidth + theme::Gap, 0, 0, 0});
}

} // namespace

Blueprint TalentPanel() {
    const Blueprint heading = Label("Heading", theme::Heading.Sized(38), "已学会的天赋")
                                  .Height(kHeadingHeight)
                                  .Aligned(Align::Start, Align::Start)
                                  .Margin({12, 0});
    const Blueprint count =
        Picture("Num", "Ui/Pill").With<Text>(theme::Badge).Size(150, kHeadingHeight).Aligned(Align::End, Align::Start);
    const Blueprint back =
        TextButton("ButtonX2", theme::skin::Plain, "返回").Width(kBackButtonWidth).Aligned(Align::Start, Align::End);
    return Group("TalentView", {PanelView({heading, count, LearnedTalents(), Cards(), back, DrawButton()})})
        .With<TalentView>();
}

} // namespace velmora
