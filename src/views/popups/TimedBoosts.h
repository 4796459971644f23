#pragma once

#include "core/frame/ViewType.h"
#include "core/player/ADType.h"
#include "tables/EffectType.h"
#include "tables/UnlockType.h"

#include <span>

namespace velmora {

/// All that tells one timed boost from the others. What a running boost does is up to the field, which goes by the
/// saved end time.
struct TimedBoost {
    ViewType view;

    // Nodes of the growth tree.
    EffectType ability;
    EffectType duration;
    EffectType extension; ///< More seconds on top of the duration; Empty for none.
    EffectType value;
    EffectType dailyAds;

    int price; ///< In gold bricks.
    ADType adType;
    UnlockType achievement;
    bool refusesNoDuration = false;
};

/// In the order of the right bar.
std::span<const TimedBoost> TimedBoosts();

} // namespace velmora
