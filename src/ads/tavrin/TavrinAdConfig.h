#pragma once

#include <cstdint>
#include <string>

namespace velmora::Tavrin::Mediation {

/// The outcome of initialisation.
struct TavrinInitResult {
    static TavrinInitResult Ok(std::string message) { return {true, std::move(message)}; }
    static TavrinInitResult Failed(std::string message) { return {false, std::move(message)}; }
    static TavrinInitResult AlreadyInitialized() { return Ok("already_initialized"); }

    bool Success = false;
    std::string Message;
};

/// The settings that go from a configuration to the platform under the same names.
struct TavrinCommonSettings {
    std::int64_t MediaId = 0;
    std::string MediaName;
    std::string MediaKey;
    std::string SubChannel;
    std::string TapClientId;
    bool ShakeEnabled = true;

    int InitTimeoutMs = 5000;
    int ConfigTimeoutMs = 35000;

    /// 0 leaves each of these three to the platform.
    int BiddingTimeoutMs = 0;
    int WaterfallTimeoutMs = 0;
    int AdNetworkTimeoutMs = 0;

    /// Sent only when DataJson is empty.
    std::string CustomConfigJson;
    std::string DataJson;

    /// These two are never sent on Android.
    bool AllowIDFAAccess = true;
    std::string ATags;
};

/// What a bridge is initialised with.
struct TavrinPlatformInitOptions : TavrinCommonSettings {
    /// The media id when there is one, else AppId.
    std::string GetAppIdString() const;

    /// Hides the media key and the client id.
    std::string ToString() const;

    std::string AppId;
    std::string Channel;
    bool EnableLog = false;
};

/// What the game initialises the client with. Only its Builder makes one.
class TavrinAdConfig : public TavrinCommonSettings {
public:
    class Builder;

    Builder ToBuilder() const;
    TavrinPlatformInitOptions ToPlatformOptions() const;

    /// Leaves out the media key and hides the client id.
    std::string ToString() const;

    std::string GameChannel;
    bool DebugEnabled = true;
    std::string LegacyAppId;

private:
    TavrinAdConfig() { MediaName = "Host Tavrin Demo"; }
};

/// Holds the defaults and checks the time-outs: one outside 1 to 60000 ms throws std::out_of_range and changes nothing.
/// The three that the platform has defaults for may also be 0.
class TavrinAdConfig::Builder {
public:
    Builder& WithMediaId(std::int64_t value) { return Set(m_Config.MediaId, value); }
    Builder& WithMediaName(const std::string& value) { return Set(m_Config.MediaName, value); }
    Builder& WithMediaKey(const std::string& value) { return Set(m_Config.MediaKey, value); }
    Builder& WithGameChannel(const std::string& value) { return Set(m_Config.GameChannel, value); }
    Builder& WithSubChannel(const std::string& value) { return Set(m_Config.SubChannel, value); }
    Builder& EnableDebug(bool enabled) { return Set(m_Config.DebugEnabled, enabled); }
    Builder& WithInitTimeoutMs(int value) { return Set(m_Config.InitTimeoutMs, Timeout(value, false)); }
    Builder& WithConfigTimeoutMs(int value) { return Set(m_Config.ConfigTimeoutMs, Timeout(value, false)); }
    Builder& WithBiddingTimeoutMs(int value) { return Set(m_Config.BiddingTimeoutMs, Timeout(value, true)); }
    Builder& WithWaterfallTimeoutMs(int value) { return Set(m_Config.WaterfallTimeoutMs, Timeout(value, true)); }
    Builder& WithAdNetworkTimeoutMs(int value) { return Set(m_Config.AdNetworkTimeoutMs, Timeout(value, true)); }
    Builder& WithTapClientId(const std::string& value) { return Set(m_Config.TapClientId, value); }
    Builder& ShakeEnabled(bool enabled) { return Set(m_Config.ShakeEnabled, enabled); }
    Builder& WithCustomConfigJson(const std::string& json) { return Set(m_Config.CustomConfigJson, json); }
    Builder& WithDataJson(const std::string& json) { return Set(m_Config.DataJson, json); }
    Builder& AllowIDFAAccess(bool enabled) { return Set(m_Config.AllowIDFAAccess, enabled); }
    Builder& WithATags(const std::string& value) { return Set(m_Config.ATags, value); }

    /// The older, text form of the media id. One that is a number above 0 sets the media id as well.
    Builder& WithAppId(const std::string& appId);

    /// An empty channel becomes "default". The builder stays usable.
    TavrinAdConfig Build() const;

private:
    friend class TavrinAdConfig;

    static int Timeout(int value, bool zeroAllowed);

    template <class T>
    Builder& Set(T& field, const T& value) {
        field = value;
        return *this;
    }

    TavrinAdConfig m_Config;
};

} // namespace velmora::Tavrin::Mediation
