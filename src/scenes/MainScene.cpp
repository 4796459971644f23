#include "scenes/MainScene.h"

#include "core/frame/BaseControl.h"
#include "core/frame/UIControl.h"
#include "core/startup/MainControl.h"
#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "scenes/hud/Bars.h"
#include "scenes/hud/PanelRoom.h"
#include "scenes/hud/Tutorial.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/GrowthPanels.h"
#include "scenes/tips/Tips.h"

namespace velmora {
namespace {

using namespace kit;

enum CanvasOrder { kHudOrder, kPopupOrder, kTipOrder };

/// One line for each panel. Each is named after its ViewType, and fills the room between the bars.
std::vector<Blueprint> Panels() {
    return {
        MyTreePanel(),
        TalentPanel(),
        SkillPanel(),
        GemPanel(),
    };
}

/// One line for each of the bars over the grass, which an open panel covers.
std::vector<Blueprint> SideBars() {
    return {
        LeftBarLayout(),
    };
}

/// From back to front.
Blueprint Hud() {
    Blueprint hud("BaseControl", SideBars());
    for (Blueprint& panel : Panels())
        hud.Add(panel.Fill().With<PanelRoom>());
    return hud.Add(TopBarLayout())
        .Add(BottomBarLayout())
        .Add(TutorialCard())
        .Add(FlyingIconsLayout())
        .With<Canvas>(kHudOrder)
        .Then([](Node& node) {
            BaseControl& control = node.Add<BaseControl>();
            control.m_Canvas = node.Get<Canvas>();
            control.m_Camera = &Stage::Get().GetRoot().At<Camera>("Camera");
        });
}

Blueprint Popups() {
    const Blueprint hint = Label("Text", theme::Number.Colored(theme::Cream), "点击空白处关闭")
                               .Aligned(Align::Centre, Align::End)
                               .Margin({0, theme::BottomBarHeight + theme::Gap});
    return Group("UIControl", {Dimmer("ButtonBG", {hint}).Hidden()}).With<Canvas>(kPopupOrder).With<UIControl>();
}

} // namespace

std::vector<Blueprint> MainScene() {
    std::vector<Blueprint> scene{Blueprint("Camera").With<Camera>(16.0f, Color::Hex(0x86c84c))};

    // These read the player's state as they wake, so they sleep until MainControl has loaded it.
    std::vector<std::string> sleepers;
    for (Blueprint layer : {Hud(), Popups(), Tips().With<Canvas>(kTipOrder)}) {
        sleepers.push_back(layer.GetName());
        scene.push_back(layer.Hidden());
    }

    scene.push_back(Blueprint("MainControl").Then([sleepers](Node& node) {
        MainControl& control = node.Add<MainControl>();
        for (const std::string& name : sleepers)
            control.m_Control.push_back(&Stage::Get().GetRoot().At(name));
    }));
    return scene;
}

} // namespace velmora
