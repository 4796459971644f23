/*
 * Checks addresses before the device opens them, passes the sleep setting on to the device, and
 * carries work from other threads to the main one. Posted work waits in a list behind a mutex
 * until RunPosted takes the whole list and runs it in the order it came.
 */
#include "platform/system/Application.h"

#include "platform/system/Log.h"

#include <strings.h>

#include <algorithm>

namespace velmora {
namespace {

bool IsWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

} // namespace

bool Application::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Not a web address, so not opened: " + url);
        return false;
    }
    m_Device.OpenBrowser(url);
    return true;
}

void Application::SetSleepTimeout(int seconds) {
    m_SleepTimeout = seconds;
    m_Device.KeepScreenAwake(seconds == kNeverSleep);
}

void Application::Post(std::function<void()> work) {
    const std::scoped_lock lock(m_PostedMutex);
    m_Posted.push_back(std::move(work));
}

void Application::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_PostedMutex);
        // The swap empties the list under the lock, and the work runs after the lock is gone. Work
        // may therefore call Post itself; what it adds waits for the next RunPosted.
        due.swap(m_Posted);
    }
    for (const auto& work : due)
        work();
}

} // namespace velmora
