#pragma once

#include "platform/base/Enum.h"

namespace velmora {

// clang-format off
/// The buttons and counters of the HUD, which their bars register with the player. A member's name is its node's name.
VELMORA_ENUM(FunType,
    Empty = 0,
    ButtonMyTree = 1, ButtonAchievement, ButtonSetting, ButtonTalent, ButtonSkill, ButtonGem, ButtonCollect,
    TopGC = 8, TopGI, TopTalentPoint, TopSkillStone, TopGem,
    ButtonPositiveEnergy = 13, ButtonFlower, ButtonDice, ButtonEnergy, ButtonOffline,
    ButtonActivity = 18, End);
// clang-format on

} // namespace velmora
