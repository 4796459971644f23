/*
 * Registers the functions that lay out popups and scenes under their names, along with the unit
 * templates. It hands over functions rather than finished blueprints, and shows nothing itself.
 */
#include "scenes/Scenes.h"

#include "core/frame/ViewType.h"
#include "platform/Assets.h"
#include "platform/scene/Stage.h"
#include "scenes/MainScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/hud/Tutorial.h"
#include "scenes/minigame/CoinDropPopup.h"
#include "scenes/popups/BoostPopups.h"
#include "scenes/popups/MusicPopup.h"
#include "scenes/popups/PositiveEnergyPopup.h"
#include "scenes/startup/StartupScenes.h"
#include "views/popups/DailyBoosts.h"
#include "views/popups/TimedBoosts.h"

namespace velmora {
namespace {

void AddPopup(ViewType type, std::function<Blueprint()> layout) {
    // The path ends in the view type's name, so two popups of one type would claim the same path.
    Assets::Get().AddTemplate("Prefabs/UIControl/" + NameOf(type), std::move(layout));
}

/// One line for each popup.
void AddPopupTemplates() {
    AddPopup(ViewType::NoviceEndView, TutorialEndPopup);
    AddPopup(ViewType::PositiveEnergyView, PositiveEnergyPopup);
    // The lambda holds a reference to the list's element, so the list must stay in place for as
    // long as the template may be used; the same goes for the daily boosts.
    for (const TimedBoost& boost : TimedBoosts())
        AddPopup(boost.view, [&boost] { return TimedBoostPopup(boost); });
    for (const DailyBoost& boost : DailyBoosts())
        AddPopup(boost.view, [&boost] { return DailyBoostPopup(boost); });
    AddPopup(ViewType::GameBGMusicView, MusicPopup);
    AddPopup(ViewType::GameGCMergeView, CoinDropPopup);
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
