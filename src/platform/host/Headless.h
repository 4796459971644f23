#pragma once

#include "platform/audio/Audio.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"

#include <vector>

namespace velmora {

/// A device that exists only in memory. Its clock follows the engine's.
class HeadlessDevice : public Device {
public:
    std::int64_t GetUnixMilliseconds() const override {
        return m_StartTime * 1000 + static_cast<std::int64_t>(Clock::Get().GetRealtime() * 1000);
    }
    Reachability GetReachability() const override { return m_Reachability; }
    std::string GetUniqueId() const override { return m_UniqueId; }
    void OpenBrowser(const std::string& url) override { m_OpenedUrls.push_back(url); }
    void KeepScreenAwake(bool awake) override { m_ScreenAwake = awake; }

    std::int64_t m_StartTime = 1'800'000'000; ///< In Unix seconds.
    Reachability m_Reachability = Reachability::LocalNetwork;
    std::string m_UniqueId = "headless";
    std::vector<std::string> m_OpenedUrls;
    bool m_ScreenAwake = false;
};

/// A speaker that nobody hears.
class SilentSpeaker : public Speaker {
public:
    void Play(int, const AudioClip&, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void Reset() override {}
};

/// A silent speaker that notes the name of each clip that starts.
class RecordingSpeaker : public SilentSpeaker {
public:
    void Play(int, const AudioClip& clip, bool) override { m_Started.push_back(clip.name); }

    std::vector<std::string> m_Started;
};

} // namespace velmora
