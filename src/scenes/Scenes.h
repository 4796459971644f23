#pragma once

#include "core/startup/SceneNames.h"

namespace velmora {

/// The scene that the game starts with.
inline constexpr const char* kFirstScene = kPrivacyScene;

/// Makes the four scenes known to the Stage, and every template to the Assets.
void AddScenes();

} // namespace velmora
