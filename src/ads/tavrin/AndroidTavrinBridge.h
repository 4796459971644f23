#pragma once

#include "ads/tavrin/ITavrinPlatformBridge.h"
#include "platform/java/Java.h"

#include <map>
#include <mutex>

namespace velmora::Tavrin::Mediation {

class MainThreadDispatcher;

/// Drives the ad SDK's Android library through the static methods of one Java class. When Java fails, or there is none,
/// an operation ends in a warning and, where it has someone to tell, the error "android_exception".
class AndroidTavrinBridge : public ITavrinPlatformBridge {
public:
    static constexpr std::string_view kBridgeClassName = "com.tavrin.bridge.TavrinBridge";

    explicit AndroidTavrinBridge(std::shared_ptr<MainThreadDispatcher> mainThread)
        : m_MainThread(std::move(mainThread)) {}

    void Initialize(const std::optional<TavrinPlatformInitOptions>&, InitCallback, BridgeFailureCallback) override;

    void LoadRewardVideoAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) override;
    void LoadInterstitialAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) override;
    void LoadBannerAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) override;
    void LoadSplashAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) override;

    /// Answers exactly once, however early or often the library does.
    void LoadAdInternal(TavrinAdType, const OptionalRequest&, LoadCallback, BridgeFailureCallback);

    bool ShowRewardVideoAd(const Handle& ad) override { return ShowAd(ad, {}); }
    bool ShowInterstitialAd(const Handle& ad) override { return ShowAd(ad, {}); }
    bool ShowBannerAd(const Handle& ad, const OptionalShowOptions& options) override { return ShowAd(ad, options); }
    bool ShowSplashAd(const Handle& ad, const OptionalShowOptions& options) override { return ShowAd(ad, options); }
    void DestroyAd(const Handle&) override;
    bool IsAdValid(const Handle&) override;

    void RequestPermissionIfNeeded() override;
    std::optional<std::string> GetSdkVersion() override;

    void ShowRewardVideoAutoAd(const OptionalRequest&, RewardAutoAdListenerPtr) override;
    void ShowInterstitialAutoAd(const OptionalRequest&, AutoAdListenerPtr) override;
    void ShowBannerAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr) override;
    void ShowSplashAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr) override;
    void PreLoad(const OptionalRequest&, int type) override;

    /// An org.json.JSONObject, without the entries that have no key or no value; null for an empty payload.
    static JavaRef BuildJsonObject(const BridgePayload& payload);

private:
    struct PendingLoad;

    JavaValue Call(std::string_view method, const JavaArgs& args = {});
    bool ShowAd(const Handle&, const OptionalShowOptions&);
    void ShowAutoAd(TavrinAdType, const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr);
    void Fail(BridgeFailureCallback onFailure, TavrinError error);
    void Answer(PendingLoad& load, const std::optional<TavrinError>& error);
    void DeliverIfReady(PendingLoad& load);
    void RemoveLoadCallback(const std::string& handleId);

    std::shared_ptr<MainThreadDispatcher> m_MainThread;
    JavaRef m_CachedBridgeClass;

    /// By handle id, until the load is answered or its ad destroyed.
    std::map<std::string, std::shared_ptr<PendingLoad>> m_LoadCallbacks;
    std::mutex m_LoadCallbacksLock;
};

} // namespace velmora::Tavrin::Mediation
