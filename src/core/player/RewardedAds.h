#pragma once

#include "core/player/ADType.h"
#include "platform/scene/Node.h"
#include "toolkit/Callbacks.h"

#include <memory>

namespace velmora {

/// Shows the videos that the player watches for a reward. UserControl makes one at its first Init, and owns it.
class RewardedAds {
public:
    using Factory = std::function<std::unique_ptr<RewardedAds>()>;

    virtual ~RewardedAds() = default;

    /// Once, with the player's record loaded.
    virtual void Init() = 0;

    /// Answers `callback` at most once, with Confirm or Cancel and with `type` and `val` as they were given.
    virtual void ShowAD(ADType type, AdStatusHandler callback, int val = 0) = 0;

    /// An outcome that was given to UserControl::SDKCallbackAD, now that the game can act on it.
    virtual void CallbackAD(bool isSdkSuccess, RewardADType rewardType) = 0;
};

/// Hands a video's answer to a view, unless the view is gone by then: the ad manager outlives every scene.
template <class View>
AdStatusHandler AnswerTo(View& view, void (View::*answer)(CallbackType, ADType, int)) {
    return [&view, answer, node = NodeRef(&view.GetNode())](CallbackType callbackType, ADType adType, int val) {
        if (node)
            (view.*answer)(callbackType, adType, val);
    };
}

} // namespace velmora
