#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// The key of a sound; its name completes the path "Sounds/". Empty and End have no clip.
VELMORA_ENUM(AudioClipType, Empty = 0, BG1, BG2, BG3, Alarm, DefaultButton, Alert, chest, Pop, skill, purchase, receive,
             pengzhuang, jiangli, PromptGem, PromptSkillStone, End);

} // namespace velmora
