#pragma once

#include "ads/tavrin/AutoRewardVideoSession.h"
#include "ads/tavrin/MainThreadDispatcher.h"
#include "ads/tavrin/TavrinAdEventRouter.h"
#include "ads/tavrin/TavrinAdManager.h"
#include "ads/tavrin/TavrinPlatformBridgeFactory.h"

namespace velmora::Tavrin::Mediation {

/// The ad-mediation client, and the owner of all its state. It is made after the engine and the Java service, given
/// CaptureMainThreadContext before the first scene, and destroyed before both; what the ad library says after that is
/// dropped. Its ads and API objects may outlive it, but not be used.
class TavrinSdk : public Service<TavrinSdk> {
public:
    using InitCallback = std::function<void(const TavrinInitResult&)>;

    ~TavrinSdk();

    /// On the main thread. Callbacks from other threads then come through Application::Post.
    void CaptureMainThreadContext();
    void CaptureMainThreadContext(MainThreadDispatcher::Context context) { m_MainThread->Capture(std::move(context)); }
    void EnsureMainThreadPump() { m_MainThread->EnsureMainThreadPump(); }
    bool IsMainThread() const { return m_MainThread->IsMainThread(); }
    void DispatchToMainThread(MainThreadDispatcher::Action action) { m_MainThread->Dispatch(std::move(action)); }

    /// Answers on the main thread. A result that says it is no success still goes to `onSuccess`.
    void Init(const std::optional<TavrinAdConfig>& config, InitCallback onSuccess = {}, FailureCallback onFailure = {});
    bool IsInitialized() const { return m_Initialized; }

    void RequestPermissionIfNecessary() { GetBridge().RequestPermissionIfNeeded(); }
    [[deprecated("Use RequestPermissionIfNecessary")]] void RequestPermissionIfNeeded() {
        RequestPermissionIfNecessary();
    }

    std::string GetVersion() { return GetBridge().GetSdkVersion().value_or("unknown"); }
    [[deprecated("Use GetVersion")]] std::string GetSdkVersion() { return GetVersion(); }

    ITavrinPlatformBridge& GetBridge() { return m_BridgeFactory.Create(); }
    TavrinPlatformBridgeFactory& GetBridgeFactory() { return m_BridgeFactory; }

private:
    std::shared_ptr<MainThreadDispatcher> m_MainThread = std::make_shared<MainThreadDispatcher>();
    TavrinPlatformBridgeFactory m_BridgeFactory{m_MainThread};
    TavrinAdManager m_AdManager;
    TavrinAdEventRouter m_EventRouter;
    RewardAutoSessions m_RewardAutoSessions;
    std::atomic<bool> m_Initialized = false;
};

} // namespace velmora::Tavrin::Mediation
