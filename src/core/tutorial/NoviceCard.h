#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"
#include "tables/NoviceType.h"

namespace velmora {

/// The card of the main screen that shows the tutorial's current step. It sets `Instance` once it can be shown.
class NoviceCard : public Component, public Singleton<NoviceCard> {
public:
    /// `done` tells that the reward can be claimed.
    virtual void ShowNovice(NoviceType noviceType, bool done) = 0;

    /// Every step has been claimed.
    virtual void CloseNovice() = 0;
};

} // namespace velmora
