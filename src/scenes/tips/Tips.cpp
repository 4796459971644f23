#include "scenes/tips/Tips.h"

#include "core/frame/CurrencyInfoView.h"
#include "core/frame/TipsControl.h"
#include "platform/ui/Button.h"
#include "scenes/kit/Kit.h"

namespace velmora {
namespace {

using namespace kit;

/// Above the screen's centre, and well below the last toast.
constexpr float kAlertY = 330;

/// A short alert is a compact plate around its words; a long one grows up to the side margins.
constexpr float kAlertMinWidth = 420;

/// As far as one toast is from the next.
constexpr float kToastPitch = 50;
/// Stacked toasts keep a sliver of the scenery between them.
constexpr float kToastHeight = kToastPitch - 4;

/// Fits between the side bars.
constexpr float kOfflineWidth = 810;

Blueprint AlertBox() {
    TextStyle words = theme::Chalk.Sized(42).Centred();
    words.bold = true;
    return Plate("Alert", "Ui/WellDark", {48, 24}, {Label("Text", words)})
        .MinSize(kAlertMinWidth, 0)
        .Margin({40, 0})
        .At(0, kAlertY);
}

/// Toasts run down from the top bar, over the scenery, where they hide next to no crops.
Blueprint RewardToast() {
    // A thin outline, for the countdown to breathe in its slim pill.
    const Blueprint dismiss = Plate("Button", "Ui/FillGreen", 0, {Label("Text", theme::Outlined(32, 2.5f))})
                                  .With<Button>()
                                  .Size(168, kToastHeight - 6);
    const TextStyle words = theme::Heading.Sized(32).Wrapping(false);
    const Blueprint view =
        Plate("View", "Ui/Slip", {12, 0, 4, 0},
              Row{Group("Item", {Icon("Icon", {}, kToastHeight - 2)}), Label("Name", words.Colored(theme::Leaf)),
                  Label("Desc", words).Grow(), Group("Buttons", {dismiss})})
            .Size(660, kToastHeight);
    return Group("CurrencyInfo", {view})
        .With<CurrencyInfoView>()
        .Aligned(Align::Centre, Align::Start)
        .Margin({0, theme::TopBarHeight + 8, 0, 0});
}

Blueprint Dialog(std::string name, Column contents) {
    return Frame(std::move(name), std::move(contents)).Padding({52, 56, 52, 48}).Gap(28).Width(theme::PopupWidth);
}

Blueprint Choice(Blueprint confirm) {
    return Group("Buttons", Grid(2, {TextButton("ButtonCancel", theme::skin::Plain), std::move(confirm)})).Gap(28);
}

Blueprint Question(std::string name, std::string_view icon, Blueprint confirm) {
    return Dialog(std::move(name),
                  {Icon("Icon", icon), Label("Title", theme::Heading.Centred()), Choice(std::move(confirm))});
}

Blueprint DeletionDialog() {
    return Group("PopupDel",
                 {Dialog("View", {Icon("Icon", "Ui/Icons/Delete"), Label("Title", theme::Heading.Sized(50).Centred()),
                                  Label("Text", theme::Body.Centred()),
                                  Choice(TextButton("ButtonConfirm", theme::skin::Danger))})});
}

Blueprint Gain(std::string name, std::string_view icon, std::string caption) {
    return Card(std::move(name),
                Column{Icon("Image", icon, 104), Label("Name", theme::Small.Centred(), std::move(caption)),
                       Label("Text", theme::Number.Colored(theme::Gold))})
        .Padding({8, 18, 8, 24})
        .Gap(4);
}

Blueprint OfflineDialog() {
    const Blueprint gains =
        Group("Grid", Grid(3, {Gain("Coin", "Art/Common/GC", "金币"), Gain("Talent", "Art/Common/T", "天赋点"),
                               Gain("SkillStore", "Art/Common/S", "技能石")}))
            .Gap(12);
    const Blueprint view =
        Dialog("View",
               {TitleSign("欢迎回来"), Icon("Icon", "Ui/Icons/Offline"), Label("TextTimer", theme::Heading.Centred()),
                gains, Group("GridText", {Label("Text5", theme::Small.Centred())}),
                Group("Buttons", {TextButton("Button", theme::skin::Confirm, "领取").Width(420)})})
            .Padding({40, 92, 40, 44})
            .Width(kOfflineWidth)
            .Gap(20);
    return Group("OfflineRewards", {view});
}

} // namespace

// The offline reward has no dimmer of its own, and lies under that of the other dialogs.
Blueprint Tips() {
    return Group("TipsControl",
                 {OfflineDialog(), Dimmer("ButtonBG"),
                  Question("Confirm", "Ui/Icons/Help", TextButton("ButtonConfirm", theme::skin::Confirm)),
                  Question("ConfirmAD", "Art/Other/Video",
                           PriceButton("ButtonConfirm", theme::skin::Premium, "Art/Common/GI")),
                  DeletionDialog(), RewardToast(), AlertBox()})
        .With<TipsControl>();
}

} // namespace velmora
