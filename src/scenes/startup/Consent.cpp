/*
 * Builds the consent dialog as one tree with two branches: the question with its answers, and a
 * reader that holds both documents and starts hidden. Consent joins them under one node and, once
 * that node exists, adds PrivacyControl and hands it the parts it works with. The builders give
 * the parts their names and the final step finds them by path, so a renamed or moved node must be
 * changed in both places. Nothing here reacts to a tap; only the starting state is set.
 */
#include "scenes/startup/Consent.h"

#include "core/startup/PrivacyControl.h"
#include "platform/ui/Button.h"
#include "scenes/kit/Kit.h"

namespace velmora {
namespace {

using namespace kit;

constexpr const char* kWelcome = "开始之前，请阅读用户协议和隐私政策，了解游戏会保存和发送哪些信息。"
                                 "点击“同意”表示你接受这两份文件；点击“不同意”将退出游戏。";

constexpr const char* kUserAgreement =
    "<b>一、游戏服务</b>\n本游戏免费供你个人娱乐。每次启动都需要联网，并通过应用商店的防沉迷验证。\n"
    "<b>二、虚拟物品</b>\n金币、金砖等物品只能在游戏内使用，不能兑换现金。\n"
    "<b>三、广告</b>\n部分奖励和升级可以通过观看视频广告获得，是否观看由你决定。\n"
    "<b>四、存档</b>\n进度只保存在本设备上。删除存档或清除游戏数据后无法恢复。\n"
    "<b>五、健康游戏</b>\n请合理安排游戏时间。未成年人请在监护人的指导下使用。";

// Whoever changes what the game stores or sends must change this with it.
constexpr const char* kPrivacyPolicy =
    "<b>一、保存在本设备上的信息</b>\n加密的游戏存档、你的设置、同意与登录记录，以及一个随机生成的玩家编号。\n"
    "<b>二、发送给游戏服务器的信息</b>\n启动时发送游戏版本号；使用兑换码时发送兑换码、玩家编号、时间和金砖数量。"
    "服务器会看到你的网络地址。存档不会上传。\n"
    "<b>三、第三方服务</b>\n应用商店会收到玩家编号、游戏版本号和设备的广告标识符，用于防沉迷验证和统计。"
    "广告服务随游戏启动，可能申请系统权限；播放广告时会收到设备标识符或玩家编号。\n"
    "<b>四、你的选择</b>\n在你同意之前，游戏不会发送任何信息。在“设置”中删除存档，会同时清除设置、玩家编号和同意记录。";

// The grids lay out the buttons but add no level to the path, so the first one is found at
// View/Documents/Button1.
Blueprint Question() {
    const Blueprint documents =
        Group("Documents", Grid(2, {TextButton("Button1", theme::skin::Plain, "《用户协议》"),
                                    TextButton("Button2", theme::skin::Plain, "《隐私政策》")}));
    const Blueprint answers = Group("Buttons", Grid(2, {TextButton("ButtonPlay1", theme::skin::Danger, "不同意"),
                                                        TextButton("ButtonPlay2", theme::skin::Confirm, "同意")}));
    return Frame("View", Column{TitleSign("欢迎来到农场"), Label("Text", theme::Body, kWelcome), documents, answers})
        .Padding({56, 104, 56, 48})
        .Gap(28)
        .Width(theme::PopupWidth)
        .At(0, -570);
}

// Each document starts hidden inside a reader that is hidden too, so showing one takes two nodes:
// the reader and the document.
Blueprint Document(std::string name, std::string title, const char* text) {
    return Group(std::move(name), Column{Label("Title", theme::Heading.Sized(54).Centred(), std::move(title)),
                                         Label("Text", theme::Body, text)})
        .Hidden();
}

Blueprint Reader() {
    const Blueprint sheet = Frame("View", Column{Document("UserAgreement", "用户协议", kUserAgreement),
                                                 Document("PrivacyPolicy", "隐私政策", kPrivacyPolicy),
                                                 TextButton("ButtonOK", theme::skin::Confirm, "知道了").Width(420)})
                                .Padding(56)
                                .Gap(28)
                                .Width(theme::PopupWidth);
    return Picture("Desc", "Ui/White", Image::Fit::Stretch, theme::Shade).With<Widget>().Add(sheet).Fill().Hidden();
}

} // namespace

Blueprint Consent() {
    // Both branches have a child named View. Paths that begin with View lead into the question,
    // those that begin with Desc/View into the reader's sheet.
    return Group("PrivacyControl", {Question(), Reader()}).Fill().Then([](Node& node) {
        PrivacyControl& control = node.Add<PrivacyControl>();
        control.m_Button1 = &node.At("View/Documents/Button1");
        control.m_Button2 = &node.At("View/Documents/Button2");
        control.m_ButtonPlay1 = &node.At("View/Buttons/ButtonPlay1");
        control.m_ButtonPlay2 = &node.At("View/Buttons/ButtonPlay2");
        // This is the whole reader, shade and sheet together, so one switch covers both.
        control.m_Desc = &node.At("Desc");
        control.m_ButtonOK = &node.At("Desc/View/ButtonOK");
        control.m_UserAgreement = &node.At("Desc/View/UserAgreement");
        control.m_PrivacyPolicy = &node.At("Desc/View/PrivacyPolicy");
    });
}

} // namespace velmora
