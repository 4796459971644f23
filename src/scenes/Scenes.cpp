#include "scenes/Scenes.h"

#include "core/frame/ViewType.h"
#include "platform/Assets.h"
#include "platform/scene/Stage.h"
#include "scenes/MainScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/hud/Tutorial.h"
#include "scenes/startup/StartupScenes.h"

namespace velmora {
namespace {

void AddPopup(ViewType type, std::function<Blueprint()> layout) {
    Assets::Get().AddTemplate("Prefabs/UIControl/" + NameOf(type), std::move(layout));
}

/// One line for each popup.
void AddPopupTemplates() {
    AddPopup(ViewType::NoviceEndView, TutorialEndPopup);
}

} // namespace

void AddScenes() {
    AddUnitTemplates();
    AddPopupTemplates();

    Stage& stage = Stage::Get();
    stage.AddScene(kPrivacyScene, PrivacyScene);
    stage.AddScene(kLoginScene, LoginScene);
    stage.AddScene(kStartGameScene, StartGameScene);
    stage.AddScene(kMainScene, MainScene);
}

} // namespace velmora
