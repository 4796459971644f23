/*
 * Builds a popup of four parts in a column: the medal with its perks, the daily gift, the daily
 * sign-in and the community groups. Gift and sign-in share the Errand layout and differ in their
 * texts, icon and detail. The number of group buttons follows the links in the build settings, so
 * these must be available when the popup is built.
 */
#include "scenes/popups/PositiveEnergyPopup.h"

#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/text/Format.h"
#include "views/popups/PositiveEnergyView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr int kPerks = 4;
constexpr float kMedalSize = 140;
// The medal's 140 with 24 on either side, 188 in all, used as the card's left padding.
constexpr float kMedalRoom = kMedalSize + 48;
constexpr int kGroupsInARow = 5;
constexpr TextStyle kPlain = theme::Body.Sized(Text::kMinSize);

/// The texts flow down the card, and the medal stands with its level in the room left of them.
Blueprint Medal() {
    // Floating takes a piece out of the column's flow, so it neither pushes the texts down nor
    // widens the card. The height counts from the card's middle, upwards: the icon is raised by 32
    // and the level lowered by 66.
    const auto besideTexts = [](Blueprint piece, float height) {
        return piece.Floating().Aligned(Align::Start, Align::Centre).Width(kMedalSize).At(24, height);
    };
    Blueprint card = Card("Image3", Column{besideTexts(Icon("Icon", "Ui/Icons/PositiveEnergy", kMedalSize), 32),
                                           besideTexts(Tag("Lv"), -66), Label("Name", theme::Heading, "正能量勋章"),
                                           Label("Desc", theme::Small)});
    // Counts from 1, so the perks are named "Desc1" to "Desc4", next to the plain "Desc" of the
    // medal's own text.
    for (int level = 1; level <= kPerks; ++level) {
        const Blueprint perk = Group("Reward", Row{Icon("Image", {}, 44), Label("Text", kPlain).Grow()}).Gap(10);
        card.Add(Well(Format("Desc{0}", level), Column{perk}).Padding({14, 8}));
    }
    return card.Padding({kMedalRoom, 18, 20, 26}).Gap(6).MinSize(0, 240).Justified(Align::Centre);
}

/// Something to do once a day.
Blueprint Errand(std::string name, std::string_view icon, std::string title, Blueprint detail, Blueprint button) {
    const Blueprint words =
        Group("Words", Column{Label("Name", theme::Heading, std::move(title)), std::move(detail)}).Gap(0).Grow();
    // The red dot is a child of the button, so it keeps its place on it wherever the row puts the
    // button.
    return Card(std::move(name), Row{Icon("Icon", icon, 112).Margin({14, 0, 22, 0}), words,
                                     Group("Buttons", {button.Add(RedDot()).Width(240)})})
        .Padding({24, 14, 20, 20});
}

Blueprint Gift() {
    // The amount comes from the view's own constant, so that the number is kept in one place.
    const Blueprint amount =
        Group("Reward", Row{Icon("Image", "Art/Common/GI", 48),
                            Label("Text", theme::Small, Format("金砖x{0}", PositiveEnergyView::kGiftGoldBricks))})
            .Gap(8)
            .Justified(Align::Start);
    return Errand("Image1", "Ui/Icons/Gift", "每日礼包", amount, TextButton("Button", theme::skin::Confirm, "领取"));
}

Blueprint SignIn() {
    return Errand("Image2", "Ui/Icons/SignIn", "每日签到", Label("Desc", theme::Small, "在浏览器中打开签到页面"),
                  TextButton("Button", theme::skin::Confirm, "签到"));
}

Blueprint Community() {
    Blueprint groups = Group("Buttons", Grid(kGroupsInARow)).Gap(10);
    // Numbered from 1, one ahead of the list's indices. Seven links make a row of five and a row
    // of two; with no links the grid is empty, but the well and its text remain.
    for (std::size_t number = 1; number <= BuildSettings::Get().CommunityLinks.size(); ++number)
        groups.Add(SkinnedButton(Format("Button{0}", number), theme::skin::Plain,
                                 Column{Icon("Image", "Ui/Icons/Community", 56),
                                        Label("Text", theme::Heading.Sized(Text::kMinSize).Centred().Wrapping(false),
                                              Format("{0}群", number))})
                       .Gap(0));
    return Well("Image4", Column{Label("Text", kPlain.Centred()), groups}).Gap(12);
}

} // namespace

Blueprint PositiveEnergyPopup() {
    return Popup("PositiveEnergyView", Column{Medal(), Gift(), SignIn(), Community()}).With<PositiveEnergyView>();
}

} // namespace velmora
