#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// The key of one of the interface's fixed texts.
VELMORA_ENUM(TextType, Empty = 0, Version, NumHong, WoZaiXiangXiang, QueDingShanChu, QueDing, MeiMiao, MeiMiao1,
             MeiMiao2, LV, LV2, Percentage, FontStyleBold, FontStyleBold2, FontStyleBold3, FontStyle, FontStyle1,
             Symbol1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6, Symbol7, Symbol8, BText4, BText6, BText9, BText13,
             BText14, BText15, BText16, BText17, BText18, BText19, BText20, BText36, BText37, BText38, BText39, BText52,
             BText53, BText55, BText56, BText68, BText69, BText72, BText73, BText77, BText102, BText103, BText104,
             BText118, BText122, BText123, BText124, BText125, BText126, BText127, VMText1, VMText2, VMText3, VMText4,
             VMText5, VMText6, VMText7, VMText8, VMText9, VMText10, VMText11, VMText12, VMText13, VMText14, VMText15,
             VMText16, VMText17, VMText18, VMText19, VMText20, VMText21, VMText22, VMText23, VMText24, VMText25,
             VMText26, VMText27, VMText28, VMText29, VMText30, VMText31, VMText32, VMText33, VMText34, VMText35,
             VMText36, VMText37, VMText38, VMText39, VMText40, VMText41, VMText42, VMText43, VMText44, VMText45,
             VMText46, VMText47, VMText48, VMText49, VMText50, End);

} // namespace velmora
