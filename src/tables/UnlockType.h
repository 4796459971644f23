#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// The families of achievements (A1 to A13) and, between the two markers, the statistics in the order of their list.
VELMORA_ENUM(UnlockType, Empty = 0, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A_Start, A_44, A_1, A_2,
             A_3, A_4, A_5, A_6, A_7, A_8, A_9, A_10, A_11, A_12, A_13, A_14, A_15, A_16, A_17, A_18, A_19, A_20, A_21,
             A_22, A_23, A_24, A_25, A_26, A_27, A_28, A_29, A_30, A_31, A_32, A_33, A_34, A_36, A_38, A_40, A_41, A_42,
             A_43, A_45, A_End);

} // namespace velmora
