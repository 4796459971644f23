#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// Registers the template of every unit under "Prefabs/Units/". To be called before the tables are built.
void AddUnitTemplates();

/// All of the main scene that is not on a canvas, as the node "Field". Its child "Main Camera" has the camera. Its
/// child "BattleControl" starts hidden, and is for MainControl to switch on once the player is ready.
Blueprint FieldScene();

} // namespace velmora
