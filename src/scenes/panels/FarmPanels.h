#pragma once

#include "platform/scene/Blueprint.h"

// The panels in which the player runs the farm's affairs.

namespace velmora {

Blueprint SettingPanel();
Blueprint AchievementPanel();
Blueprint CollectPanel();

} // namespace velmora
