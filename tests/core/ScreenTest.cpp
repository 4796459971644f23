/*
 * Supplies the sound player and a bare tips layout, and the helpers with which tests read and
 * press it. MainScene hands both trees to PlayerTest, which hides them until the game switches
 * them on. The helpers go through the TipsControl instance, so they work only once the game has
 * booted.
 */
#include "core/ScreenTest.h"

#include "core/audio/AudioSourceControl.h"
#include "core/frame/CurrencyInfoView.h"
#include "core/frame/TipsControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace velmora {
namespace {

Blueprint Group(std::string name, std::vector<Blueprint> children) {
    return Blueprint(std::move(name), std::move(children));
}

Blueprint Label(std::string name = "Text") {
    return Blueprint(std::move(name)).With<Text>(TextStyle{});
}

// One shape serves for all the buttons, with its own text and a second one under Reward.
Blueprint Key(std::string name) {
    return Group(std::move(name), {Label(), Group("Reward", {Label()})}).With<Button>();
}

Blueprint Question(std::string name) {
    return Group(std::move(name),
                 {Label("Title"), Label(), Group("Buttons", {Key("ButtonConfirm"), Key("ButtonCancel")})});
}

// The names and nesting are the paths that Tap and TextOf are given, so renaming a node here
// breaks the tests that use it.
Blueprint Tips() {
    const Blueprint buttons = Group("Buttons", {Key("Button")});
    const Blueprint toast =
        Group("View", {Label("Name"), Label("Desc"), Group("Item", {Blueprint("Icon").With<Image>()}), buttons});
    const Blueprint amounts =
        Group("Grid", {Group("Coin", {Label()}), Group("Talent", {Label()}), Group("SkillStore", {Label()})});
    const Blueprint offline =
        Group("View", {Group("GridText", {Label("Text5")}), Label("TextTimer"), amounts, buttons});
    return Group("Tips",
                 {Key("ButtonBG"), Group("Alert", {Label()}), Group("CurrencyInfo", {toast}).With<CurrencyInfoView>(),
                  Question("Confirm"), Question("ConfirmAD"), Group("PopupDel", {Question("View")}),
                  Group("OfflineRewards", {offline})})
        .With<TipsControl>();
}

Blueprint Sound() {
    Blueprint sound("Sound");
    for (const auto& [name, value] : MembersOf(AudioSourceType{}))
        sound.Add(Blueprint(std::string(name))
                      .With<AudioSource>(value == 0 ? AudioSource::Role::Music : AudioSource::Role::Effect));
    return sound.With<AudioSourceControl>();
}

} // namespace

std::vector<Blueprint> ScreenTest::MainScene() {
    return {Sound(), Tips()};
}

Node& ScreenTest::Tip(std::string_view path) {
    // Paths start below the tips node, and an empty one gives that node itself.
    return TipsControl::Instance->GetNode().At(path);
}

const std::string& ScreenTest::TextOf(std::string_view path) {
    return Tip(path).At<Text>().GetText();
}

void ScreenTest::Tap(std::string_view path) {
    // A player cannot press what is hidden. A failure leaves only this function, and the calling
    // test goes on.
    ASSERT_TRUE(Tip(path).IsActiveInHierarchy()) << path;
    Tip(path).At<Button>().OnClick();
}

std::vector<std::string> ScreenTest::TakeAlerts() {
    std::vector<std::string> texts;
    for (const auto& child : Tip("").GetChildren()) {
        if (child->GetName() == "Alert" && child->IsActive()) {
            texts.push_back(child->At<Text>("Text").GetText());
            // The text is copied before this. The loop goes on over the same list, so it relies on
            // Destroy not removing the child at once.
            child->Destroy();
        }
    }
    return texts;
}

} // namespace velmora
