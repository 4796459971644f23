/*
 * Clears the resource cache, lets a frame pass and then loads the main scene.
 */
#include "core/startup/StartGameControl.h"

#include "core/startup/SceneNames.h"
#include "toolkit/MyResources.h"

namespace velmora {
namespace {

// Takes the name by value, because the routine still needs it after the wait, when the caller's
// string may be gone.
Routine CleanAndLoad(std::string sceneName) {
    MyResources::ClearCache();
    co_await NextFrame();
    MyResources::LoadScene(sceneName);
}

} // namespace

void StartGameControl::Start() {
    CleanAndLoadScene(kMainScene);
}

void StartGameControl::CleanAndLoadScene(std::string sceneName) {
    StartRoutine(CleanAndLoad(std::move(sceneName)));
}

} // namespace velmora
