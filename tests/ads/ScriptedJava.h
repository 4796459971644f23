/*
 * Lets a test play the Java side by hand. Calls on a class found here are added to m_Calls and
 * answered by m_Answer, while created objects and proxies ignore their calls and leave no note.
 * Callbacks go the other way, when the test calls m_Listener itself.
 */
#pragma once

#include "platform/java/Java.h"

namespace velmora {

/// A Java whose every call is noted by name and answered by the test.
class ScriptedJava final : public Java {
public:
    JavaRef FindClass(std::string_view) override { return std::make_shared<Class>(*this); }
    JavaRef NewObject(std::string_view, const JavaArgs&) override { return std::make_shared<Inert>(); }
    JavaRef NewProxy(std::string_view, Listener listener) override {
        // Replaces the listener of the proxy before, which a test can then no longer reach.
        m_Listener = std::move(listener);
        return std::make_shared<Inert>();
    }

    using Java::PostMessage;

    // Runs inside the call, after its name is noted, so it may itself call m_Listener to imitate a
    // library that answers before it returns.
    std::function<JavaValue()> m_Answer = [] { return JavaValue(); };
    std::vector<std::string> m_Calls;

    /// That of the latest proxy.
    Listener m_Listener;

private:
    struct Inert : JavaObject {
        JavaValue Call(std::string_view, const JavaArgs&) override { return {}; }
    };

    struct Class : JavaObject {
        explicit Class(ScriptedJava& owner) : java(owner) {}

        JavaValue Call(std::string_view method, const JavaArgs&) override {
            java.m_Calls.emplace_back(method);
            return java.m_Answer();
        }

        // Not owned; the ScriptedJava must outlive the classes it hands out.
        ScriptedJava& java;
    };
};

} // namespace velmora
