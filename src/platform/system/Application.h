#pragma once

#include "platform/base/Service.h"
#include "platform/system/Device.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

/// Values of Application::SetSleepTimeout besides a number of seconds.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

/// How the game would like to be run. The host follows what it can.
struct RunSettings {
    int targetFrameRate = 60;
    int vSyncCount = 0;
    bool runInBackground = false;
    bool lowPriorityLoading = false;
    int uploadMillisecondsPerFrame = 2;
    int uploadBufferMegabytes = 16;
};

/// The running app as the game sees it: its device, its focus and its end.
class Application : public Service<Application> {
public:
    explicit Application(Device& device) : m_Device(device) {}

    Device& GetDevice() const { return m_Device; }
    RunSettings& GetRunSettings() { return m_RunSettings; }

    /// The frame is finished first; then every component hears OnApplicationQuit.
    void Quit() { m_Quitting = true; }
    bool IsQuitting() const { return m_Quitting; }
    bool HasFocus() const { return m_HasFocus; }

    /// Opens an http or https address in the browser. Anything else is logged and refused.
    bool OpenUrl(const std::string& url);

    void SetSleepTimeout(int seconds);
    int GetSleepTimeout() const { return m_SleepTimeout; }

    /// Runs `work` on the main thread at the start of the next frame. Any thread may call this.
    void Post(std::function<void()> work);

private:
    friend class Engine;

    void RunPosted();

    Device& m_Device;
    RunSettings m_RunSettings;
    int m_SleepTimeout = kSystemSleepSetting;
    bool m_HasFocus = true;
    bool m_Quitting = false;
    std::mutex m_PostedMutex;
    std::vector<std::function<void()>> m_Posted;
};

} // namespace velmora
