#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::Tavrin::Mediation {

namespace TavrinNativeEventNames {
inline constexpr std::string_view Show = "show";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Close = "close";
inline constexpr std::string_view Reward = "reward";
} // namespace TavrinNativeEventNames

struct TavrinNativeEventData {
    bool RewardVerify = false;
    int RewardAmount = 0;
    std::string RewardName;
    int Code = 0;
    std::string Message;
};

/// What the Android side says has happened to a loaded ad.
struct TavrinNativeEvent {
    std::string EventName;
    std::string AdType;
    std::optional<TavrinNativeEventData> Data;
};

} // namespace velmora::Tavrin::Mediation
