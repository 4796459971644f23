#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// The game proper: the field, and over it the HUD with its panels, the popups and the tips.
std::vector<Blueprint> MainScene();

} // namespace velmora
