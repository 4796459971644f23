/*
 * Connects a Java library with the engine in both directions. Calls to Java go through an Interop
 * object, which GetInterop opens at first use and gives this object's address and the class path.
 * Java sends the address back with its native calls, together with the id of a listener in
 * m_Listeners. That map is shared between threads and guarded by its mutex.
 */
#include "platform/java/JniJava.h"

#include "platform/java/Jni.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace velmora {

/// The native methods of Interop.java, which calls them only while the JniJava at `peer` exists.
struct JniJava::Natives {
    // The casts hide the function types from the compiler, so each signature must be kept in step
    // by hand: (JJ)V stands for the two jlong parameters after the environment and class.
    static void Register() {
        const auto method = [](const char* name, const char* signature, auto* function) {
            return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                                   reinterpret_cast<void*>(function)};
        };
        Jni().RegisterNatives(
            {{method("nativeCall", "(JJLjava/lang/String;[Ljava/lang/Object;)V", Call),
              method("nativeRelease", "(JJ)V", Release), method("nativeMessage", "([Ljava/lang/Object;)V", Message)}});
    }

    static void Call(JNIEnv*, jclass, jlong peer, jlong id, jstring method, jobjectArray args) {
        Guarded([&] {
            const Jni jni;
            // The shared pointer keeps the listener alive during the call, even if its entry is
            // taken meanwhile. The mutex is already free, so a listener may itself make a proxy.
            if (const auto listener = reinterpret_cast<JniJava*>(peer)->FindListener(id))
                (*listener)(jni.ToText(method), jni.ToValues(args));
        });
    }

    // What a listener holds belongs to the game, so it is let go on the main thread.
    static void Release(JNIEnv*, jclass, jlong peer, jlong id) {
        // The task does nothing when run; its capture carries the listener there and lets go of it
        // when the task is destroyed.
        Guarded([&] { Application::Get().Post([listener = reinterpret_cast<JniJava*>(peer)->TakeListener(id)] {}); });
    }

    static void Message(JNIEnv*, jclass, jobjectArray nodeMethodText) {
        Guarded([&] {
            const JavaArgs parts = Jni().ToValues(nodeMethodText);
            // A null text becomes an empty string. With only two elements, at(2) throws and
            // Guarded logs it.
            const auto part = [&](std::size_t index) { return JavaCast<std::string>(parts.at(index)); };
            PostMessage(part(0), part(1), part(2));
        });
    }

    // An exception cannot unwind through Java's frames.
    static void Guarded(const std::function<void()>& work) noexcept {
        try {
            work();
        } catch (const std::exception& exception) {
            Log::Error(std::string("A call from Java failed: ") + exception.what());
        }
    }
};

// Closing comes before any member is destroyed, so listeners still running find the map and mutex
// intact. If nothing was opened, no machine is started for it.
JniJava::~JniJava() {
    if (m_Interop)
        Natives::Guarded([this] { m_Interop->Call("close", {}); });
}

JavaRef JniJava::FindClass(std::string_view name) {
    return JavaCast<JavaRef>(GetInterop().Call("findClass", {std::string(name)}));
}

JavaRef JniJava::NewObject(std::string_view className, const JavaArgs& args) {
    return JavaCast<JavaRef>(FindClass(className)->Call("<init>", args));
}

JavaRef JniJava::NewProxy(std::string_view interfaceName, Listener listener) {
    const std::int64_t id = ++m_LastListenerId;
    JavaRef proxy = JavaCast<JavaRef>(GetInterop().Call("newProxy", {std::string(interfaceName), id}));
    // Stored only once Java has made the proxy, so a failure leaves no entry behind.
    const std::scoped_lock lock(m_ListenersMutex);
    m_Listeners[id] = std::make_shared<Listener>(std::move(listener));
    return proxy;
}

JavaObject& JniJava::GetInterop() {
    if (!m_Interop) {
        // The natives must be bound before Java learns of this object. If opening throws,
        // m_Interop stays empty and the next call tries again.
        Natives::Register();
        const auto peer = reinterpret_cast<std::int64_t>(this);
        m_Interop = JavaCast<JavaRef>(Jni().GetInteropClass()->Call("open", {peer, m_ClassPath}));
    }
    return *m_Interop;
}

std::shared_ptr<Java::Listener> JniJava::FindListener(std::int64_t id) {
    const std::scoped_lock lock(m_ListenersMutex);
    const auto found = m_Listeners.find(id);
    return found != m_Listeners.end() ? found->second : nullptr;
}

std::shared_ptr<Java::Listener> JniJava::TakeListener(std::int64_t id) {
    const std::scoped_lock lock(m_ListenersMutex);
    const auto entry = m_Listeners.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace velmora
