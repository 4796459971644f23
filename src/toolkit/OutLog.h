#pragma once

#include "toolkit/text/Format.h"

namespace velmora {

class Node;

/// The game's one way to report a problem. Its lines go to the engine's log, and are dropped while that is off.
/// `context` is the node that a line is about.
class OutLog {
public:
    static void Log(std::string_view message, const Node* context = nullptr);
    static void LogWarning(std::string_view message, const Node* context = nullptr);
    static void LogError(std::string_view message, const Node* context = nullptr);

    /// `OutLog::LogErrorFormat("AddGC val:{0}", val)`
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
};

} // namespace velmora
