#pragma once

#include "ads/tavrin/TavrinAd.h"

#include <mutex>

namespace velmora::Tavrin::Mediation {

/// A loaded reward ad that is shown as if it were an auto ad: it passes the ad's events to an auto ad's listener, and
/// destroys the ad when that closes or fails.
class AutoRewardVideoSession : public ITavrinRewardAdInteractionListener {
public:
    /// Registers a session, and shows the ad.
    static void Start(const std::shared_ptr<TavrinRewardVideoAd>& ad, RewardAutoAdListenerPtr listener);

    AutoRewardVideoSession(std::shared_ptr<TavrinRewardVideoAd> ad, RewardAutoAdListenerPtr listener)
        : m_Ad(std::move(ad)), m_Listener(std::move(listener)) {}

    const std::string& SessionId() const { return m_SessionId; }

    void OnAdShow() override;
    void OnAdClick() override;
    void OnAdClose() override;
    void OnRewardVerify(const TavrinRewardVerificationEventArgs& args) override;

    void Fail(const std::optional<TavrinError>& error);
    void Dispose();

private:
    bool IsHeard() const { return !m_Disposed && m_Listener; }

    std::string m_SessionId = NewHexId();
    std::shared_ptr<TavrinRewardVideoAd> m_Ad;
    RewardAutoAdListenerPtr m_Listener;
    bool m_Disposed = false;
};

/// The running sessions, by their ids. Those that are left are disposed of with it.
class RewardAutoSessions : public Service<RewardAutoSessions> {
public:
    ~RewardAutoSessions();

    void Add(const std::shared_ptr<AutoRewardVideoSession>& session);

    /// Null when there is none of that id.
    std::shared_ptr<AutoRewardVideoSession> Take(const std::string& sessionId);

private:
    std::mutex m_RewardAutoSessionLock;
    std::map<std::string, std::shared_ptr<AutoRewardVideoSession>> m_Sessions;
};

} // namespace velmora::Tavrin::Mediation
