/*
 * Implements what the ad kinds have in common: showing, destroying, and passing on native events.
 * An event is matched by name to a handler, which invokes the signal and then the interaction
 * listener. The reward base lets that run first and then deals with reward events itself.
 */
#include "ads/tavrin/TavrinAd.h"

#include "platform/system/Log.h"

namespace velmora::Tavrin::Mediation {

bool TavrinAd::Show() {
    if (!m_Loaded)
        Log::Warning("[Tavrin] Attempted to show ad before load success. Slot=" + SlotId());
    return ShowOnce({});
}

bool TavrinAd::ShowOnce(const TavrinAdShowOptions& options) {
    const bool shown = ShowInternal(options);
    // A refused show keeps the flag, so a later attempt gives no warning.
    if (shown)
        m_Loaded = false;
    return shown;
}

void TavrinAd::Destroy() {
    // Comes first, so that events arriving during or after the destruction no longer find this ad
    // in the router.
    TavrinAdEventRouter::Get().Unregister(m_PlatformHandle.DebugId);
    DestroyInternal();
    m_Loaded = false;
}

// A name that matches none of these is ignored.
void TavrinAd::HandleNativeEvent(const TavrinNativeEvent& event) {
    if (event.EventName == TavrinNativeEventNames::Show)
        OnShown();
    else if (event.EventName == TavrinNativeEventNames::Click)
        OnClicked();
    else if (event.EventName == TavrinNativeEventNames::Close)
        OnClosed();
}

void TavrinAd::Raise(const Signal<>& signal, void (ITavrinAdInteractionListener::*call)()) const {
    signal.Invoke();
    // A copy, for the listener may take itself off the ad.
    if (const auto listener = m_InteractionListener)
        (*listener.*call)();
}

void TavrinRewardAdBase::HandleNativeEvent(const TavrinNativeEvent& event) {
    TavrinAd::HandleNativeEvent(event);
    if (event.EventName != TavrinNativeEventNames::Reward || !event.Data)
        return;
    const TavrinNativeEventData& data = *event.Data;
    const TavrinRewardVerificationEventArgs args{data.RewardVerify, data.RewardAmount, data.RewardName, data.Code,
                                                 data.Message};
    RewardVerified.Invoke(args);
    // The listener may be a plain one, set through SetInteractionListener; the cast then gives
    // null and the signal alone reports the reward.
    if (const auto listener = std::dynamic_pointer_cast<ITavrinRewardAdInteractionListener>(m_InteractionListener))
        listener->OnRewardVerify(args);
}

} // namespace velmora::Tavrin::Mediation
