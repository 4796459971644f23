/*
 * Checks ad requests, passes good ones to the bridge and turns the handles that come back into ad
 * objects. The four typed loads share one template, while the auto calls leave both loading and
 * showing to the bridge. A bad request is stopped here, and is reported where there is a callback
 * or listener to tell. Feed ads are refused outright.
 */
#include "ads/tavrin/TavrinAdNative.h"

#include "ads/tavrin/AutoRewardVideoSession.h"
#include "ads/tavrin/TavrinAdManager.h"

namespace velmora::Tavrin::Mediation {
namespace {

// An empty request reports "invalid_request", and a SpaceId of 0 or less "invalid_space_id". The
// callback runs before this returns, so callers hear of a bad request while still inside their own
// call.
bool ValidateRequest(const OptionalRequest& request, const BridgeFailureCallback& onFailure) {
    const bool valid = request && request->SpaceId > 0;
    if (!valid && onFailure)
        onFailure(request ? TavrinError("invalid_space_id", "TavrinAdRequest.SpaceId must be greater than zero")
                          : TavrinError("invalid_request", "TavrinAdRequest cannot be null"));
    return valid;
}

// The callback shares ownership of the listener, which thus lives until the load is answered.
// ValidateRequest always supplies an error, so the fallback text serves only for a bridge that
// reports a failure without one.
BridgeFailureCallback ErrorsTo(AutoAdListenerPtr listener) {
    return [listener](const std::optional<TavrinError>& error) {
        if (listener)
            listener->OnError(error.value_or(TavrinError("load_failed", "LoadRewardVideoAd failed")));
    };
}

void RefuseFeed(const std::string& kind, const BridgeFailureCallback& onFailure) {
    if (onFailure)
        onFailure(TavrinError("not_supported", "Tavrin host bridge does not yet support " + kind + " ads."));
}

} // namespace

TavrinAdNative TavrinAdNative::Create() {
    return TavrinAdManager::CreateAdNative();
}

// Ad supplies both the bridge operation, as kLoad, and the object to create. The typed loads below
// let it be deduced from the type of onLoaded.
template <class Ad>
void TavrinAdNative::Load(const OptionalRequest& request, Loaded<Ad> onLoaded, BridgeFailureCallback onFailure) {
    // Has to come before the request is dereferenced for its SpaceId.
    if (!ValidateRequest(request, onFailure))
        return;
    // Captures copies and not this, so the TavrinAdNative may be gone by the time the handle
    // arrives.
    const auto adopt = [bridge = m_Bridge, spaceId = request->SpaceId, onLoaded](const TavrinPlatformAdHandle& handle) {
        const std::shared_ptr<Ad> ad = Ad::Create(*bridge, handle, spaceId);
        // Set before onLoaded, which may show the ad at once and would otherwise cause the warning
        // about an ad that is not loaded.
        ad->MarkLoaded();
        // If the callback is empty or does not keep the pointer, the ad object ends here, as the
        // router holds it only weakly.
        if (onLoaded)
            onLoaded(ad);
    };
    (m_Bridge->*Ad::kLoad)(request, adopt, onFailure);
}

void TavrinAdNative::LoadRewardVideoAd(const OptionalRequest& request, Loaded<TavrinRewardVideoAd> onLoaded,
                                       BridgeFailureCallback onFailure) {
    Load(request, onLoaded, onFailure);
}

void TavrinAdNative::LoadInterstitialAd(const OptionalRequest& request, Loaded<TavrinInterstitialAd> onLoaded,
                                        BridgeFailureCallback onFailure) {
    Load(request, onLoaded, onFailure);
}

void TavrinAdNative::LoadBannerAd(const OptionalRequest& request, Loaded<TavrinBannerAd> onLoaded,
                                  BridgeFailureCallback onFailure) {
    Load(request, onLoaded, onFailure);
}

void TavrinAdNative::LoadSplashAd(const OptionalRequest& request, Loaded<TavrinSplashAd> onLoaded,
                                  BridgeFailureCallback onFailure) {
    Load(request, onLoaded, onFailure);
}

// The request is not looked at: even a valid one is answered with "not_supported", and the loaded
// callback is not called.
void TavrinAdNative::LoadExpressFeedAd(const OptionalRequest&, FeedLoaded, BridgeFailureCallback onFailure) {
    RefuseFeed("express_feed", onFailure);
}

void TavrinAdNative::LoadNativeFeedAd(const OptionalRequest&, FeedLoaded, BridgeFailureCallback onFailure) {
    RefuseFeed("native_feed", onFailure);
}

void TavrinAdNative::ShowRewardVideoAutoAd(const OptionalRequest& request, RewardAutoAdListenerPtr listener) {
    // ErrorsTo serves the check alone; after it the bridge reports to the listener directly.
    if (ValidateRequest(request, ErrorsTo(listener)))
        m_Bridge->ShowRewardVideoAutoAd(request, listener);
}

void TavrinAdNative::ShowInterstitialAutoAd(const OptionalRequest& request, AutoAdListenerPtr listener) {
    if (ValidateRequest(request, ErrorsTo(listener)))
        m_Bridge->ShowInterstitialAutoAd(request, listener);
}

void TavrinAdNative::ShowBannerAutoAd(const OptionalRequest& request, const OptionalShowOptions& options,
                                      AutoAdListenerPtr listener) {
    if (ValidateRequest(request, ErrorsTo(listener)))
        m_Bridge->ShowBannerAutoAd(request, options.value_or(TavrinAdShowOptions{}), listener);
}

void TavrinAdNative::ShowSplashAutoAd(const OptionalRequest& request, const OptionalShowOptions& options,
                                      AutoAdListenerPtr listener) {
    if (ValidateRequest(request, ErrorsTo(listener)))
        m_Bridge->ShowSplashAutoAd(request, options.value_or(TavrinAdShowOptions{}), listener);
}

void TavrinAdNative::PreLoad(const OptionalRequest& request, int type) {
    // With an empty callback, a bad request is dropped without a report.
    if (ValidateRequest(request, {}))
        m_Bridge->PreLoad(request, type);
}

void TavrinAdNative::ShowRewardVideoLoadAndShowInternal(const OptionalRequest& request,
                                                        RewardAutoAdListenerPtr listener) {
    // Both callbacks hold the same listener: a bad request or a failed load reaches it through
    // ErrorsTo, and once the ad is loaded the session takes over.
    const auto start = [listener](const auto& ad) { AutoRewardVideoSession::Start(ad, listener); };
    LoadRewardVideoAd(request, start, ErrorsTo(listener));
}

} // namespace velmora::Tavrin::Mediation
