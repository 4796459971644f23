/*
 * Checks settings as they are built and turns them into platform options and printable text. A
 * Builder fills a configuration, Build returns a copy, and ToPlatformOptions makes from it what a
 * bridge is initialised with. The text forms show only whether a secret is set.
 */
#include "ads/tavrin/TavrinAdConfig.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace velmora::Tavrin::Mediation {
namespace {

// Inclusive: 60000 is accepted and 60001 throws.
constexpr int kMaxTimeoutMs = 60000;

std::string_view Shown(bool flag) {
    return flag ? "True" : "False";
}

std::string_view Hidden(std::string_view secret) {
    return secret.empty() ? "<null>" : "***";
}

} // namespace

std::string TavrinPlatformInitOptions::GetAppIdString() const {
    // With MediaId 42 and AppId "7" this gives "42"; with MediaId 0 it gives "7".
    return MediaId > 0 ? std::to_string(MediaId) : AppId;
}

std::string TavrinPlatformInitOptions::ToString() const {
    return fmt::format("TavrinPlatformInitOptions(MediaId={}, AppId={}, Channel={}, SubChannel={}, EnableLog={}, "
                       "MediaName={}, MediaKey={}, TapClientId={}, ShakeEnabled={}, AllowIDFAAccess={}, ATags={})",
                       MediaId, AppId, Channel, SubChannel, Shown(EnableLog), MediaName, Hidden(MediaKey),
                       Hidden(TapClientId), Shown(ShakeEnabled), Shown(AllowIDFAAccess),
                       ATags.empty() ? "<null>" : ATags);
}

TavrinAdConfig::Builder TavrinAdConfig::ToBuilder() const {
    Builder builder;
    builder.m_Config = *this;
    // The copy already holds these values. The fields are public and may have been changed since
    // Build, so going through the setters checks the time-outs again and can throw
    // std::out_of_range. WithAppId also derives the media id again from a numeric text.
    return builder.WithInitTimeoutMs(InitTimeoutMs)
        .WithConfigTimeoutMs(ConfigTimeoutMs)
        .WithBiddingTimeoutMs(BiddingTimeoutMs)
        .WithWaterfallTimeoutMs(WaterfallTimeoutMs)
        .WithAdNetworkTimeoutMs(AdNetworkTimeoutMs)
        .WithAppId(LegacyAppId);
}

TavrinPlatformInitOptions TavrinAdConfig::ToPlatformOptions() const {
    // Filled by position: the common settings, AppId, Channel, EnableLog. Two neighbours are
    // strings, so swapping them would still compile.
    return {*this, LegacyAppId, GameChannel, DebugEnabled};
}

std::string TavrinAdConfig::ToString() const {
    return fmt::format("TavrinAdConfig(MediaId={}, MediaName={}, GameChannel={}, SubChannel={}, DebugEnabled={}, "
                       "TapClientId={}, ShakeEnabled={})",
                       MediaId, MediaName, GameChannel, SubChannel, Shown(DebugEnabled), Hidden(TapClientId),
                       Shown(ShakeEnabled));
}

TavrinAdConfig::Builder& TavrinAdConfig::Builder::WithAppId(const std::string& appId) {
    std::istringstream text(appId);
    std::int64_t number = 0;
    char rest = 0;
    // The whole text must be one number: "12" and " 12 " count, while "12a", "0", "-3" and a
    // number too big for 64 bits leave the media id alone.
    if (text >> number && !(text >> rest) && number > 0)
        WithMediaId(number);
    return Set(m_Config.LegacyAppId, appId);
}

TavrinAdConfig TavrinAdConfig::Builder::Build() const {
    // A copy, so the builder's own channel stays empty.
    TavrinAdConfig config = m_Config;
    if (config.GameChannel.empty())
        config.GameChannel = "default";
    return config;
}

int TavrinAdConfig::Builder::Timeout(int value, bool zeroAllowed) {
    if (value < (zeroAllowed ? 0 : 1) || value > kMaxTimeoutMs)
        throw std::out_of_range("Timeout must be 1..60000 ms (0 only for inherited defaults)");
    return value;
}

} // namespace velmora::Tavrin::Mediation
