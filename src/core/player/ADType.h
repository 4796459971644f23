#pragma once

#include "platform/base/Enum.h"

namespace velmora {

/// What an ad is watched for. GC and GI are no ads: they mark the same offer paid with coins or with gold bricks.
VELMORA_ENUM(ADType, Empty = 0, GC, GI, AD_UT035, AD_UT059, AD_UT015, AD_UT110, AD_UT123, AD_UT127, AD_UT106,
             AD_Collect1, AD_Collect2, AD_Flower, AD_Dice, AD_Energy, AD_Achievement, AD_MyTree, AD_GCMerge, End);

/// What the ad platform reports of a video.
VELMORA_ENUM(RewardADType, OnAdClose = 0, OnVideoSkip, OnVideoComplete, OnVideoError, OnRewardArrived);

} // namespace velmora
