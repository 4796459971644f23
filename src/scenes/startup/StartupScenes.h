#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The first scene: the consent dialog, and all that lives for the whole run.
std::vector<Blueprint> PrivacyScene();

/// The title screen, with Play and a status line.
std::vector<Blueprint> LoginScene();

/// The moment between Play and the farm.
std::vector<Blueprint> StartGameScene();

} // namespace velmora
