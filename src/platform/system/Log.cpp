/*
 * Hands each line to the observer if one is set, and otherwise to standard error while the log is
 * enabled, one line at a time under a mutex.
 */
#include "platform/system/Log.h"

#include <cstdio>

namespace velmora {

void Log::Write(LogLevel level, std::string_view line) {
    if (!Exists())
        return;
    Log& log = Get();
    const std::scoped_lock lock(log.m_Mutex);
    // An observer must not write to the log itself: the mutex is not recursive.
    if (log.m_Observer)
        log.m_Observer(level, line);
    else if (log.m_Enabled)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::SetObserver(Observer observer) {
    const std::scoped_lock lock(m_Mutex);
    m_Observer = std::move(observer);
}

} // namespace velmora
