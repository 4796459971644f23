#pragma once

#include "core/player/RewardedAds.h"

namespace velmora {

namespace QV {
class RewardSDKManager;
}

/// Sells things for a watched video. It holds the one pending request, silences the game while the video runs, and
/// turns the first outcome into the site's answer. It needs the BuildSettings and a TavrinSdk.
class AdsManager final : public RewardedAds {
public:
    /// The RewardedAds::Factory to give to UserControl.
    static std::unique_ptr<RewardedAds> Create() { return std::make_unique<AdsManager>(); }

    AdsManager();

    void Init() override;

    /// Within 10 s of the last call it only shows an alert, and never answers. When no video can be asked for, it
    /// answers Cancel before it returns.
    void ShowAD(ADType type, AdStatusHandler callback, int val = 0) override;
    void CallbackAD(bool isSdkSuccess, RewardADType rewardType) override;

    /// Whether a video is loaded ahead: never, for each is loaded as it is shown.
    static bool CheckRewardAd() { return false; }

    static void OnAdShow();
    static void OnAdClose();

private:
    bool RequestVideo();
    void ExecuteCallback(CallbackType result);

    std::shared_ptr<QV::RewardSDKManager> m_RewardSDKManager;
    AdStatusHandler m_CurrentCall;
    ADType m_CurrentType = ADType::Empty;
    int m_CurrentVal = 0;
};

} // namespace velmora
