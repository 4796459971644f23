/*
 * Puts together the three startup scenes, each as a list of root blueprints. All three show the
 * same title screen with a different front: the consent dialog, the play button with its status
 * text, or a loading line. The clouds take their place from the clock and not from stored
 * progress, so a newly built title screen carries on where the last one stood. Controllers are
 * wired in callbacks that run on the finished nodes and find their parts by name.
 */
#include "scenes/startup/StartupScenes.h"

#include "ads/AdsManager.h"
#include "core/audio/AudioSourceControl.h"
#include "core/frame/DebugLogControl.h"
#include "core/player/UserControl.h"
#include "core/startup/LoginControl.h"
#include "core/startup/StartGameControl.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/Consent.h"
#include "tables/GameConfig.h"
#include "toolkit/behaviours/DynamicScreenControl.h"
#include "toolkit/behaviours/Optimizers.h"

namespace velmora {
namespace {

using namespace kit;

// From the screen's centre, where the backdrop has room for them.
constexpr float kLogoY = 620;
// Shared by the play button's group and the loading line, so the one takes the other's place when
// the scene changes.
constexpr float kLawnY = -550;

constexpr Vec2 kCloudSize{320, 140};

/// Carries a cloud across the sky, again and again. It goes by the clock, so a change of scene does not show.
class Drift : public Component {
public:
    /// In canvas units a second, and from 0 at the left to 1 at the right.
    Drift(float speed, float start) : m_Speed(speed), m_Start(start) {}

private:
    // Places the cloud at once; otherwise it would stand at the blueprint's x of 0 until its first
    // update.
    void Awake() override { Update(); }

    void Update() override {
        // The way is one cloud wider than the canvas. At either end the cloud's centre is half a
        // cloud past the edge, so the jump back happens out of view.
        constexpr double kWay = Screen::kCanvasWidth + kCloudSize.x;
        // At time 0 a start of 0.25 gives a quarter of the way minus half of it, so the cloud is a
        // quarter left of the centre; 0.5 gives 0, the centre itself. Speed and start must not be
        // negative, since fmod keeps the sign and the cloud would run off to the left.
        const double x = std::fmod(m_Start * kWay + Clock::Get().GetTime() * m_Speed, kWay) - kWay / 2;
        GetNode().SetAnchoredPosition({static_cast<float>(x), GetNode().GetAnchoredPosition().y});
    }

    float m_Speed;
    float m_Start;
};

Blueprint Cloud(std::string_view sprite, float y, float speed, float start) {
    // Only the height lasts: Drift replaces the x of 0 and keeps the y.
    return Picture("Cloud", sprite).Size(kCloudSize.x, kCloudSize.y).At(0, y).With<Drift>(speed, start);
}

Blueprint TitleScreen(Blueprint front) {
    return Group("TitleScreen", {Picture("Backdrop", "Title/Backdrop", Image::Fit::Cover).Fill(),
                                 Cloud("Title/Cloud1", 860, 14, 0.25f), Cloud("Title/Cloud2", 790, 22, 0.75f),
                                 Cloud("Title/Cloud2", 1060, 10, 0.5f),
                                 Picture("Logo", "Title/Logo").Size(880, 320).At(0, kLogoY), std::move(front)})
        .With<Canvas>();
}

Blueprint AudioSources() {
    Blueprint sources("AudioSourceControl");
    sources.Add(Blueprint("BackgroundMusic").With<AudioSource>(AudioSource::Role::Music));
    for (int i = 1; i <= 5; ++i)
        sources.Add(Blueprint("ClickAudioSource" + std::to_string(i)).With<AudioSource>());
    return sources.With<AudioSourceControl>();
}

Blueprint DebugConsole() {
    const Blueprint buttons = Group("Buttons", Row{TextButton("ButtonX", theme::skin::Plain, "日志"),
                                                   TextButton("Button", theme::skin::Plain, "暂停"),
                                                   TextButton("ButtonClear", theme::skin::Plain, "清空")});
    return Group("DebugLogControl", Column{buttons, DarkWell("View", {Label("Log", theme::Chalk)}).Grow()})
        .With<Canvas>()
        .Then([](Node& node) {
            // The log is handed over as its Text component, the other parts as plain nodes.
            DebugLogControl& console = node.Add<DebugLogControl>();
            console.m_View = &node.At("View");
            console.m_Log = &node.At<Text>("View/Log");
            console.m_Buttons = &node.At("Buttons");
            console.m_ButtonX = &node.At("Buttons/ButtonX");
            console.m_Button = &node.At("Buttons/Button");
            console.m_ButtonClear = &node.At("Buttons/ButtonClear");
        });
}

} // namespace

std::vector<Blueprint> PrivacyScene() {
    return {Blueprint("GameConfig").With<GameConfig>(),
            AudioSources(),
            Blueprint("UserControl").With<UserControl>(AdsManager::Create),
            Blueprint("Device").With<DynamicScreenControl>().With<VolumeOptimizer>().Then(&Node::KeepAcrossScenes),
            DebugConsole(),
            TitleScreen(Consent())};
}

// LoginControl outlives this scene, so it stands beside its screen and not on it.
std::vector<Blueprint> LoginScene() {
    // A const model, so the next line copies it before setting a size.
    const Blueprint play = SkinnedButton("ButtonPlay", theme::skin::Confirm, {Label("Text", theme::Title, "开始游戏")});
    const Blueprint lawn = Group("Login", {Blueprint(play).Size(520, 160), Label("Text", theme::Title)});
    return {TitleScreen(Blueprint(lawn).At(0, kLawnY)), Blueprint("LoginControl").Then([](Node& node) {
                // The screen is a separate root, so the search starts at the stage and not at this
                // node. It needs the title screen to be there already, which is why that comes
                // first in the list.
                const Node& screen = Stage::Get().GetRoot().At("TitleScreen/Login");
                LoginControl& control = node.Add<LoginControl>();
                control.m_ButtonPlay = &screen.At("ButtonPlay");
                control.m_Text = &screen.At("Text");
            })};
}

std::vector<Blueprint> StartGameScene() {
    return {TitleScreen(Label("Loading", theme::Title, "正在前往农场…").At(0, kLawnY)),
            Blueprint("StartGameControl").With<StartGameControl>()};
}

} // namespace velmora
