/*
 * Sets out the calls through which the client reaches a platform's ad library. A load gives a
 * handle to its LoadCallback, and the show, validity and destroy calls then take that handle. The
 * auto calls take a request and a listener instead, and hand out no handle.
 */
#pragma once

#include "ads/tavrin/TavrinAdConfig.h"
#include "ads/tavrin/TavrinAdRequest.h"
#include "ads/tavrin/TavrinListeners.h"
#include "ads/tavrin/TavrinPlatformAdHandle.h"
#include "platform/base/Enum.h"

namespace velmora::Tavrin::Mediation {

VELMORA_ENUM(TavrinAdType, RewardVideo = 0, Interstitial, Banner, Splash, ExpressFeed, NativeFeed);
VELMORA_ENUM(TavrinAdNetworkType, Unknown = 0, Csj, Gdt, Tap);

/// What the client needs of a platform's ad library. A bridge never throws, and makes every call of a callback or a
/// listener on the main thread. Any callback may be empty.
class ITavrinPlatformBridge {
public:
    using Handle = TavrinPlatformAdHandle;
    using InitCallback = std::function<void(const std::optional<TavrinInitResult>&)>;
    using LoadCallback = std::function<void(const Handle&)>;

    virtual ~ITavrinPlatformBridge() = default;

    virtual void Initialize(const std::optional<TavrinPlatformInitOptions>&, InitCallback, BridgeFailureCallback) = 0;

    // TavrinAdKind takes the address of this and the other handle-based load and show members as
    // template arguments, so a second overload of one of them would make that address ambiguous.
    virtual void LoadRewardVideoAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) = 0;
    // True lets TavrinAd clear its loaded flag; false leaves the flag as it was.
    virtual bool ShowRewardVideoAd(const Handle&) = 0;
    virtual void LoadInterstitialAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) = 0;
    virtual bool ShowInterstitialAd(const Handle&) = 0;
    virtual void LoadBannerAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) = 0;
    // Takes show options as well, which TavrinAdKind detects from the signature.
    virtual bool ShowBannerAd(const Handle&, const OptionalShowOptions&) = 0;
    virtual void LoadSplashAd(const OptionalRequest&, LoadCallback, BridgeFailureCallback) = 0;
    virtual bool ShowSplashAd(const Handle&, const OptionalShowOptions&) = 0;
    virtual void DestroyAd(const Handle&) = 0;
    virtual bool IsAdValid(const Handle&) = 0;

    virtual void RequestPermissionIfNeeded() = 0;
    virtual std::optional<std::string> GetSdkVersion() = 0;

    virtual void ShowRewardVideoAutoAd(const OptionalRequest&, RewardAutoAdListenerPtr) = 0;
    virtual void ShowInterstitialAutoAd(const OptionalRequest&, AutoAdListenerPtr) = 0;
    virtual void ShowBannerAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr) = 0;
    virtual void ShowSplashAutoAd(const OptionalRequest&, const OptionalShowOptions&, AutoAdListenerPtr) = 0;
    // TavrinAdNative hands the type on unchanged, as a plain int.
    virtual void PreLoad(const OptionalRequest&, int type) = 0;
};

} // namespace velmora::Tavrin::Mediation
