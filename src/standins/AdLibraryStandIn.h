#pragma once

#include "platform/java/Java.h"

#include <set>

namespace velmora {

/// Plays the ad SDK's Android library on the desktop, with no Java machine: it answers the same calls, always has an
/// ad, and shows a VideoPlaceholder for it. It speaks on the main thread, and never from within a call.
class AdLibraryStandIn final : public Java {
public:
    static constexpr float kVideoSeconds = 5;

    /// How a video ends. All but the first take less than a second and need no tap.
    enum class Ending {
        ByPlayer, ///< With the reward after the countdown, or without it by the close button.
        Reward,
        Close,
        Error
    };

    /// For the videos that start from now on.
    void SetEnding(Ending ending) { m_Ending = ending; }

    JavaRef FindClass(std::string_view name) override;
    JavaRef NewObject(std::string_view className, const JavaArgs& args) override;
    JavaRef NewProxy(std::string_view interfaceName, Listener listener) override;

private:
    enum class Event { Show, Reward, Close };

    JavaValue CallBridge(std::string_view method, const JavaArgs& args);
    std::string LoadAd(const JavaRef& listener);
    bool ShowLoadedAd(const std::string& handle);
    void ShowAutoAd(const JavaRef& request, const JavaRef& listener, bool rewarded);

    /// False when the ad fails.
    bool Play(std::function<void(Event)> report) const;

    Ending m_Ending = Ending::ByPlayer;
    std::set<std::string> m_LoadedAds;
    int m_LoadCount = 0;
};

} // namespace velmora
