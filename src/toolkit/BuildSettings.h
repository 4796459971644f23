#pragma once

#include "platform/base/Service.h"

#include <array>
#include <string>

namespace velmora {

/// What the ad platform knows one edition of the game by. The two ids are seven decimal digits each.
struct AdCredentials {
    std::string MediaId;
    std::string MediaKey; ///< Never logged.
    std::string RewardSlot;
};

/// The values that differ from one build of the game to the next. The app fills them in and keeps them for as long as
/// the game runs; so does a test that needs any.
struct BuildSettings : Service<BuildSettings> {
    BuildSettings() {}

    std::string AppVersion;

    /// 16 ASCII characters. Saves can only be read with the key that wrote them. Never logged.
    std::string SaveKey;

    /// Scheme and host, with no "/" at the end.
    std::string ServerBaseUrl;
    std::array<std::string, 10> CommunityLinks;

    std::string StoreClientId;
    std::string StoreClientToken;
    std::string StoreClientPublicKey;

    AdCredentials AndroidAds;
    AdCredentials IOSAds;
};

} // namespace velmora
