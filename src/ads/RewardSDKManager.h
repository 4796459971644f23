#pragma once

#include "ads/tavrin/TavrinAdNative.h"

namespace velmora::QV {

namespace Mediation = Tavrin::Mediation;

/// The game's side of the ad-mediation client: it sets that up, asks it for rewarded videos, and hands their outcomes
/// to UserControl::SDKCallbackAD. It is owned through a shared pointer, since the client may answer after its end. No
/// credential appears in its log lines.
class RewardSDKManager : public std::enable_shared_from_this<RewardSDKManager> {
public:
    /// There is no retry: after a failure there are no ads until the next run.
    void InitializeSdk();
    static void ApplyDemoFrameRateOverrides();
    static void RequestPermissions();
    static bool EnsureInitialized();

    /// False when the client is not initialised, and so nothing was requested. Throws when the slot is no valid id.
    bool ShowRewardAutoAd();

    static void Log(const std::string& message);

    // For ads that are loaded first and shown later.

    static void AttachCommonEvents(Mediation::TavrinAd* ad, const std::string& label);
    static void AttachRewardEvents(Mediation::TavrinRewardVideoAd* ad, const std::string& slot);

    template <class Ad>
    static void CleanupAd(std::shared_ptr<Ad>& ad) {
        DestroyAd(ad.get());
        ad.reset();
    }

private:
    class RewardAutoAdListener;

    static void DestroyAd(Mediation::TavrinAd* ad);
    void OnInitialized(const Mediation::TavrinInitResult& result);

    /// For a device that has no id of its own.
    std::string m_DefaultUserId = "host_user";
    std::optional<Mediation::TavrinAdNative> m_AdNative;
};

} // namespace velmora::QV
