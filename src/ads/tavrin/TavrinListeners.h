#pragma once

#include "ads/tavrin/TavrinError.h"

#include <memory>

namespace velmora::Tavrin::Mediation {

struct TavrinRewardVerificationEventArgs {
    bool IsVerified = false;
    int RewardAmount = 0;
    std::string RewardName;
    int Code = 0;
    std::string Message;
};

/// Hears what the player does with an ad. Every listener is called on the main thread.
class ITavrinAdInteractionListener {
public:
    virtual ~ITavrinAdInteractionListener() = default;

    virtual void OnAdShow() = 0;
    virtual void OnAdClick() = 0;
    virtual void OnAdClose() = 0;
};

/// Hears a loaded reward ad.
class ITavrinRewardAdInteractionListener : public ITavrinAdInteractionListener {
public:
    virtual void OnRewardVerify(const TavrinRewardVerificationEventArgs& args) = 0;
};

/// Hears an "auto" ad, which loads and shows in one call.
class ITavrinAutoAdListener : public ITavrinAdInteractionListener {
public:
    virtual void OnError(const TavrinError& error) = 0;
};

/// Hears a rewarded auto ad.
class ITavrinRewardVideoAutoAdListener : public ITavrinAutoAdListener {
public:
    virtual void OnRewardVerify(const TavrinRewardVerificationEventArgs& args) = 0;
};

using ITavrinInterstitialAdInteractionListener = ITavrinAdInteractionListener;
using ITavrinBannerAdInteractionListener = ITavrinAdInteractionListener;
using ITavrinSplashAdInteractionListener = ITavrinAdInteractionListener;
using ITavrinInterstitialAutoAdListener = ITavrinAutoAdListener;
using ITavrinBannerAutoAdListener = ITavrinAutoAdListener;
using ITavrinSplashAutoAdListener = ITavrinAutoAdListener;

/// Kept for as long as the ad may speak. An empty one hears nothing.
using AutoAdListenerPtr = std::shared_ptr<ITavrinAutoAdListener>;
using RewardAutoAdListenerPtr = std::shared_ptr<ITavrinRewardVideoAutoAdListener>;

} // namespace velmora::Tavrin::Mediation
