#pragma once

#include "platform/scene/Blueprint.h"

// The panels in which the player grows. They are laid out from the game's tables, which must be built by then.

namespace velmora {

Blueprint MyTreePanel();
Blueprint TalentPanel();
Blueprint SkillPanel();
Blueprint GemPanel();

} // namespace velmora
