#pragma once

#include "platform/base/Service.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

namespace velmora {

enum class LogLevel { Info, Warning, Error };

/// The engine's log, on standard error. Any thread may write; with no engine, lines are dropped.
class Log : public Service<Log> {
public:
    using Observer = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsEnabled() const { return m_Enabled; }

    /// The observer gets every line in place of standard error, also while the log is off. It runs under the log's
    /// lock.
    void SetObserver(Observer observer);

private:
    std::atomic<bool> m_Enabled = true;
    std::mutex m_Mutex;
    Observer m_Observer;
};

} // namespace velmora
