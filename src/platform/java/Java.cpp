/*
 * Moves the three texts into a task posted to the application, so the task owns them until Stage
 * sends them.
 */
#include "platform/java/Java.h"

#include "platform/scene/Stage.h"
#include "platform/system/Application.h"

namespace velmora {

void Java::PostMessage(std::string node, std::string method, std::string text) {
    Application::Get().Post([node = std::move(node), method = std::move(method), text = std::move(text)] {
        Stage::Get().SendMessage(node, method, text);
    });
}

} // namespace velmora
