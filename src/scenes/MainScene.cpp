#include "scenes/MainScene.h"

#include "core/frame/BaseControl.h"
#include "core/frame/UIControl.h"
#include "core/startup/MainControl.h"
#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/field/FieldScene.h"
#include "scenes/hud/Bars.h"
#include "scenes/hud/PanelRoom.h"
#include "scenes/hud/Tutorial.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/ActivityPanel.h"
#include "scenes/panels/FarmPanels.h"
#include "scenes/panels/GrowthPanels.h"
#include "scenes/tips/Tips.h"

namespace velmora {
namespace {

using namespace kit;

enum CanvasOrder { kHudOrder, kPopupOrder, kTipOrder };

/// Each is named after its ViewType, and fills the room between the bars.
std::vector<Blueprint> Panels() {
    return {
        MyTreePanel(), SettingPanel(), AchievementPanel(), TalentPanel(),
        SkillPanel(),  GemPanel(),     CollectPanel(),     ActivityPanel(),
    };
}

/// One line for each of the bars over the grass, which an open panel covers.
std::vector<Blueprint> SideBars() {
    return {
        LeftBarLayout(),
        RightBarLayout(),
    };
}

/// From back to front. What flies from the field to the top bar passes under a panel, which covers the field, and
/// lands on the bar; a panel leaves both bars free.
Blueprint Hud() {
    Blueprint hud("BaseControl", SideBars());
    hud.Add(TopBarLayout()).Add(FlyingIconsLayout());
    for (Blueprint& panel : Panels())
        hud.Add(panel.Fill().With<PanelRoom>());
    return hud.Add(BottomBarLayout()).Add(TutorialCard()).With<Canvas>(kHudOrder).Then([](Node& node) {
        BaseControl& control = node.Add<BaseControl>();
        control.m_Canvas = node.Get<Canvas>();
        control.m_Camera = &Stage::Get().GetRoot().At<Camera>("Field/Main Camera");
    });
}

Blueprint Popups() {
    const Blueprint hint = Picture("Text", "Ui/WellDark")
                               .With<Text>(theme::Chalk.Centred(), std::string("点击空白处关闭"))
                               .Size(360, 76)
                               .Aligned(Align::Centre, Align::End)
                               .Margin(56);
    return Group("UIControl", {Dimmer("ButtonBG", {hint}).Hidden()}).With<Canvas>(kPopupOrder).With<UIControl>();
}

/// What it lists reads the player's state on waking, and so stays hidden until that is loaded. The field starts last:
/// the robot's very first pulse can count towards an achievement, and the bottom bar must be ready for the red dot.
Blueprint Starter() {
    return Blueprint("MainControl").Then([](Node& node) {
        MainControl& control = node.Add<MainControl>();
        for (const char* path : {"BaseControl", "UIControl", "TipsControl", "Field/BattleControl"})
            control.m_Control.push_back(&Stage::Get().GetRoot().At(path));
    });
}

} // namespace

std::vector<Blueprint> MainScene() {
    return {FieldScene(), Hud().Hidden(), Popups().Hidden(), Tips().With<Canvas>(kTipOrder).Hidden(), Starter()};
}

} // namespace velmora
