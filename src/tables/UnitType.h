#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// The kinds of thing on the field. A member's name is that of its template under "Prefabs/Units/".
VELMORA_ENUM(UnitType, Empty = 0, Player, FX_SoftStar, Collect1, Collect2, Collect3, Collect4, Collect5, Collect6,
             Crops, Chest, Chest2, Sack, SkillStone, Gem, Statue, Marker, GI, Collect7, Collect8, Skill1, Skill2,
             Skill3, Skill4, AutoSkill1, AutoSkill2, AutoSkill3, AutoSkill4, AutoSkill10, AutoSkill20, AutoSkill30,
             AutoSkill40, End);

/// What the spawn timer asks about a kind: how many may be live, the seconds between two attempts, and which unit the
/// next attempt brings (0 for none).
VELMORA_ENUM(UnitCommon, Count = 0, CD, ID);

} // namespace velmora
