#pragma once

#include "ads/tavrin/TavrinAd.h"

namespace velmora::Tavrin::Mediation {

/// The ad-level API, for the main thread. It checks a request and passes it to the bridge; a bad request is answered
/// before the call returns. Any callback or listener may be empty.
class TavrinAdNative {
public:
    template <class Ad>
    using Loaded = std::function<void(const std::shared_ptr<Ad>&)>;
    using FeedLoaded = std::function<void(const std::vector<std::shared_ptr<TavrinAd>>&)>;

    explicit TavrinAdNative(ITavrinPlatformBridge& bridge) : m_Bridge(&bridge) {}

    /// Over the client's bridge.
    static TavrinAdNative Create();

    void LoadRewardVideoAd(const OptionalRequest&, Loaded<TavrinRewardVideoAd>, BridgeFailureCallback);
    void LoadInterstitialAd(const OptionalRequest&, Loaded<TavrinInterstitialAd>, BridgeFailureCallback);
    void LoadBannerAd(const OptionalRequest&, Loaded<TavrinBannerAd>, BridgeFailureCallback);
    void LoadSplashAd(const OptionalRequest&, Loaded<TavrinSplashAd>, BridgeFailureCallback);

    /// These two always fail with "not_supported".
    void LoadExpressFeedAd(const OptionalRequest&, FeedLoaded, BridgeFailureCallback);
    void LoadNativeFeedAd(const OptionalRequest&, FeedLoaded, BridgeFailureCallback);

    void ShowRewardVideoAutoAd(const OptionalRequest&, RewardAutoAdListenerPtr);
    void ShowInterstitialAutoAd(const OptionalRequest&, AutoAdListenerPtr);
    void ShowBannerAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr);
    void ShowSplashAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr);
    void ShowBannerAutoAd(const OptionalRequest& request, AutoAdListenerPtr to) { ShowBannerAutoAd(request, {}, to); }
    void ShowSplashAutoAd(const OptionalRequest& request, AutoAdListenerPtr to) { ShowSplashAutoAd(request, {}, to); }

    /// A bad request is dropped silently.
    void PreLoad(const OptionalRequest&, int type);

    /// As ShowRewardVideoAutoAd, but with a load and a show of the client's own.
    void ShowRewardVideoLoadAndShowInternal(const OptionalRequest&, RewardAutoAdListenerPtr);

private:
    template <class Ad>
    void Load(const OptionalRequest&, Loaded<Ad>, BridgeFailureCallback);

    ITavrinPlatformBridge* m_Bridge;
};

} // namespace velmora::Tavrin::Mediation
