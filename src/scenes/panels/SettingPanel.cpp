/*
 * Builds the settings sheet: a scrolling column of cards with a version label under it, in a group
 * that carries SettingView. SettingRow makes the common shape of icon, label and controls, and the
 * switch, choice and gift code rows are built on it. Rows and controls are told apart by their
 * node names, and some labels are left empty here.
 */
#include "platform/ui/Button.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FarmPanels.h"
#include "views/panels/SettingView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kRowHeight = 130;
constexpr float kRowGap = 10;
constexpr float kLabelWidth = 190;

/// Every step of the slider is written to the disk, so a drag must not have many.
constexpr int kVolumeSteps = 10;

/// An icon and a "Text", which the view fills where `label` is empty, and then the control.
Blueprint SettingRow(std::string name, std::string_view icon, std::string label, std::vector<Blueprint> controls) {
    Row row{Icon("Icon", "Ui/Icons/" + std::string(icon), 84),
            Label("Text", theme::Heading.Wrapping(false), std::move(label)).MinSize(kLabelWidth, 0)};
    // The controls follow the icon and label in the order given. An empty list, as for
    // "Information", leaves a row of icon and label only.
    row.children.insert(row.children.end(), controls.begin(), controls.end());
    return Card(std::move(name), std::move(row))
        .Padding({22, 8, 22, 14})
        .MinSize(0, kRowHeight)
        .Justified(Align::Start);
}

// The card packs its contents towards the start, so the spacer is what pushes the switch to the
// far end.
Blueprint SwitchRow(std::string name, std::string_view icon, std::string label = {}) {
    return SettingRow(std::move(name), icon, std::move(label), {Spacer(), Switch("ToggleOnOff")});
}

Blueprint ChoiceRow(std::string name, std::string_view icon, std::string label, Row buttons) {
    return SettingRow(std::move(name), icon, std::move(label),
                      {Spacer(), RadioGroup("RadioButtonHolder", std::move(buttons)).Gap(10)});
}

// The padding set here comes after SettingRow's own and makes more room above and below, 12 and 18
// against 8 and 14.
Blueprint GiftCodeRow() {
    const Blueprint redeem = TextButton("ButtonCheck", theme::skin::Confirm, "兑换").Size(160, 104);
    return SettingRow("CDK", "Gift", "礼包码", {TextField("InputField", "点击输入礼包码", {redeem}).Grow()})
        .Padding({22, 12, 14, 18});
}

} // namespace

Blueprint SettingPanel() {
    // The order here is the order on the screen. The frame rates read 30, 45, 60 but their buttons
    // are numbered 1, 0, 2, so a button's number does not tell its place.
    const Column rows{
        SettingRow("Information", "Avatar", {}, {}).With<Button>(),
        SettingRow("Volume", "Volume", {}, {SliderBar("Slider", kVolumeSteps).Grow()}),
        SwitchRow("AllSounds", "Music"),
        SwitchRow("AllMusic", "Sound"),
        SwitchRow("BossEff", "Numbers", "收获飘字"),
        ChoiceRow(
            "FpsUnits", "FrameRate", "画面帧率",
            {RadioButton("RadioButton1", "30"), RadioButton("RadioButton0", "45"), RadioButton("RadioButton2", "60")}),
        ChoiceRow("NumericalUnits", "Notation", {}, {RadioButton("RadioButton0"), RadioButton("RadioButton1")}),
        SettingRow("Language", "Language", {},
                   {Spacer(), Label("Value", theme::Body.Colored(theme::FaintInk), "简体中文").Margin({8, 0})}),
        GiftCodeRow(),
        SettingRow("ButtonDel", "Delete", "游戏存档",
                   {Spacer(), TextButton("Button", theme::skin::Danger, "删除存档").Size(250, 104)}),
    };
    // The version stands beside the list and not in it, so it stays in sight while the rows
    // scroll.
    const Column sheet{ScrollList("Scroll View", rows, kRowGap), Label("Version", theme::Small.Centred())};
    return Group("SettingView", {PanelView(sheet).Gap(kRowGap)}).With<SettingView>();
}

} // namespace velmora
