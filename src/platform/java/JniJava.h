#pragma once

#include "platform/java/Java.h"

#include <map>
#include <mutex>

namespace velmora {

/// Java in a real virtual machine. The machine is loaded at the first call and then stays, for a process can start only
/// one; the library's classes are loaded anew for each JniJava, so their static state goes with it. A library sends
/// text messages with `com.velmora.Interop.sendMessage(node, method, text)`.
class JniJava final : public Java {
public:
    /// `classPath` lists the library's jars and folders, separated by colons.
    explicit JniJava(std::string classPath) : m_ClassPath(std::move(classPath)) {}

    /// Waits for the listeners that are running.
    ~JniJava() override;

    JavaRef FindClass(std::string_view name) override;
    JavaRef NewObject(std::string_view className, const JavaArgs& args) override;
    JavaRef NewProxy(std::string_view interfaceName, Listener listener) override;

private:
    struct Natives;

    JavaObject& GetInterop();
    std::shared_ptr<Listener> FindListener(std::int64_t id);
    std::shared_ptr<Listener> TakeListener(std::int64_t id);

    std::string m_ClassPath;
    JavaRef m_Interop;

    std::mutex m_ListenersMutex;
    std::map<std::int64_t, std::shared_ptr<Listener>> m_Listeners;
    std::int64_t m_LastListenerId = 0;
};

} // namespace velmora
