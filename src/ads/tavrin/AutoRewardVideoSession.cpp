/*
 * Shows a loaded reward video, passes its events to the caller's listener, and destroys the ad
 * when it closes or fails. Start registers the session in RewardAutoSessions, which keeps it alive
 * while the video runs. OnAdClose and Fail both end in Dispose, which takes the session out again
 * and releases the ad.
 */
#include "ads/tavrin/AutoRewardVideoSession.h"

#include "platform/system/Log.h"

#include <utility>

namespace velmora::Tavrin::Mediation {

void AutoRewardVideoSession::Start(const std::shared_ptr<TavrinRewardVideoAd>& ad, RewardAutoAdListenerPtr listener) {
    if (!ad) {
        if (listener)
            listener->OnError({"invalid_ad", "Load callback returned null ad"});
        return;
    }
    const auto session = std::make_shared<AutoRewardVideoSession>(ad, std::move(listener));
    // Registered before Show, because a failure or an early close runs Dispose, which has to find
    // the session in order to take it out.
    RewardAutoSessions::Get().Add(session);
    ad->SetRewardAdInteractionListener(session);
    if (!ad->Show())
        session->Fail(TavrinError("show_failed", "ShowRewardVideoAd returned false"));
}

void AutoRewardVideoSession::OnAdShow() {
    if (IsHeard())
        m_Listener->OnAdShow();
}

void AutoRewardVideoSession::OnAdClick() {
    if (IsHeard())
        m_Listener->OnAdClick();
}

void AutoRewardVideoSession::OnAdClose() {
    if (IsHeard())
        m_Listener->OnAdClose();
    Dispose();
}

void AutoRewardVideoSession::OnRewardVerify(const TavrinRewardVerificationEventArgs& args) {
    if (IsHeard())
        m_Listener->OnRewardVerify(args);
}

// Reports the error, or "unknown_error" when there is none, and then ends the session as a close
// does.
void AutoRewardVideoSession::Fail(const std::optional<TavrinError>& error) {
    if (IsHeard())
        m_Listener->OnError(error.value_or(TavrinError("unknown_error", "Unknown error")));
    Dispose();
}

void AutoRewardVideoSession::Dispose() {
    // A second end, such as a close after a failure, stops here, so the ad is destroyed only once.
    if (std::exchange(m_Disposed, true))
        return;
    // Holds the session until this method returns. Taking it out and clearing the ad's listener
    // may drop the other references to it.
    const auto self = RewardAutoSessions::Get().Take(m_SessionId);

    // The session and its ad hold each other.
    m_Ad->SetInteractionListener(nullptr);
    try {
        m_Ad->Destroy();
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[Tavrin] Auto reward ad Destroy failed: ") + exception.what());
    }
}

RewardAutoSessions::~RewardAutoSessions() {
    // The map is emptied first and the lock is not held, because Dispose calls Take, which locks
    // and extracts. The exchanged map keeps the sessions alive through the loop.
    for (const auto& [id, session] : std::exchange(m_Sessions, {}))
        session->Dispose();
}

void RewardAutoSessions::Add(const std::shared_ptr<AutoRewardVideoSession>& session) {
    const std::scoped_lock lock(m_RewardAutoSessionLock);
    m_Sessions.emplace(session->SessionId(), session);
}

std::shared_ptr<AutoRewardVideoSession> RewardAutoSessions::Take(const std::string& sessionId) {
    const std::scoped_lock lock(m_RewardAutoSessionLock);
    const auto entry = m_Sessions.extract(sessionId);
    // Null for an id that is not registered, as for a session that was already taken out.
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace velmora::Tavrin::Mediation
