/*
 * Passes the game's messages at three levels to the engine's log through one helper, which adds
 * the node's path if a node is given.
 */
#include "toolkit/OutLog.h"

#include "platform/scene/Node.h"
#include "platform/system/Log.h"

namespace velmora {
namespace {

// Without a node the text skips Format, so braces in it stay as written.
void Write(LogLevel level, std::string_view message, const Node* context) {
    if (context)
        Log::Write(level, Format("{0} (at {1})", message, context->GetPath()));
    else
        Log::Write(level, message);
}

} // namespace

void OutLog::Log(std::string_view message, const Node* context) {
    Write(LogLevel::Info, message, context);
}

void OutLog::LogWarning(std::string_view message, const Node* context) {
    Write(LogLevel::Warning, message, context);
}

void OutLog::LogError(std::string_view message, const Node* context) {
    Write(LogLevel::Error, message, context);
}

} // namespace velmora
