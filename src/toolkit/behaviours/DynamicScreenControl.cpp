/*
 * Switches the device's sleep timeout by the player's activity. Update notes input and restores
 * the screen at once, while a routine begun in Start checks the idle time at intervals. Both work
 * through lastActivityTime and isScreenActive.
 */
#include "toolkit/behaviours/DynamicScreenControl.h"

#include "platform/system/Application.h"
#include "platform/system/Clock.h"
#include "platform/ui/Input.h"
#include "toolkit/OutLog.h"

namespace velmora {

void DynamicScreenControl::Start() {
    KeepAwake();
    StartRoutine(CheckIdle());
}

void DynamicScreenControl::Update() {
    if (!Input::Get().HasActivity())
        return;
    lastActivityTime = Clock::Get().GetTime();
    if (!isScreenActive) {
        KeepAwake();
        OutLog::Log("检测到玩家活动，恢复屏幕常亮");
    }
}

// Coming back goes through KeepAwake, which restarts the idle count, so time spent away does not
// count as idle.
void DynamicScreenControl::OnApplicationPause(bool paused) {
    if (paused)
        Application::Get().SetSleepTimeout(kSystemSleepSetting);
    else
        KeepAwake();
}

void DynamicScreenControl::KeepAwake() {
    Application::Get().SetSleepTimeout(kNeverSleep);
    lastActivityTime = Clock::Get().GetTime();
    isScreenActive = true;
}

Routine DynamicScreenControl::CheckIdle() {
    for (;;) {
        co_await Seconds(checkInterval);
        const double idle = Clock::Get().GetTime() - lastActivityTime;
        // The flag limits the switch to once per idle spell. With the defaults it comes at the
        // first check that finds 30 seconds or more.
        if (isScreenActive && idle >= activeTimeoutSeconds) {
            Application::Get().SetSleepTimeout(kIdleSleepSeconds);
            isScreenActive = false;
            OutLog::LogFormat("玩家已闲置 {0} 秒，允许熄屏", FixedText(idle, 1));
        }
    }
}

} // namespace velmora
