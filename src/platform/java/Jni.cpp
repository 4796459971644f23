/*
 * Carries calls and values between C++ and one Java virtual machine. The first Jni starts the
 * machine through GetMachine, which also looks up the Java helper methods once; later ones only
 * open a frame for local references on their own thread. Invoke packs the arguments into a Java
 * array with ToObject, hands target, name and array to the Java helper, and turns the answer back
 * with ToValue. An object that must outlive the frame leaves it as a JniObject, which holds a
 * global reference. What Java throws is cleared first and then thrown again as a JavaException.
 */
#include "platform/java/Jni.h"

#include "platform/Assets.h"

#include <dlfcn.h>

namespace velmora {

/// The virtual machine, and the methods of Values.java through which everything else is done.
struct Jni::Machine {
    JavaVM* vm = nullptr;
    jclass interop = nullptr;
    jclass values = nullptr;
    jmethodID invoke, newArray, ofBoolean, ofInt, ofLong, ofDouble, ofText, kindOf, toLong, toDouble, toText;
};

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr jint kLocalReferences = 16;

/// The answers of Values.kindOf.
enum class Kind { Null, Boolean, Int, Long, Double, Text, Object };

JavaVM* StartMachine() {
    // Not linked, so that a game with no Java library starts on a machine with no Java.
    void* library = dlopen(VELMORA_JVM_LIBRARY, RTLD_NOW);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create)
        throw JavaException(std::string("Cannot load Java: ") + dlerror());

    std::string classPath = "-Djava.class.path=" + Assets::DefaultFolder() + "/java/interop.jar";
    // -Xrs keeps the machine from installing its own handlers for SIGINT, SIGTERM and SIGHUP, with
    // which the window quits the engine.
    std::string leaveQuitSignalsToTheGame = "-Xrs";
    // The options only point into the two strings above, so both must live until the machine has
    // been created.
    JavaVMOption options[] = {{classPath.data()}, {leaveQuitSignalsToTheGame.data()}};
    JavaVMInitArgs arguments{kJniVersion, std::size(options), options};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&vm, &env, &arguments) != JNI_OK)
        throw JavaException("Cannot start Java");
    return vm;
}

// Null on a thread that is not attached to the machine; nothing here attaches one.
JNIEnv* FindEnv(JavaVM& vm) {
    void* env = nullptr;
    vm.GetEnv(&env, kJniVersion);
    return static_cast<JNIEnv*>(env);
}

JNIEnv& GetEnv(JavaVM& vm) {
    if (JNIEnv* env = FindEnv(vm))
        return *env;
    throw JavaException("Java was called from a thread that it does not know");
}

Jni::Machine Bind(JavaVM& vm) {
    JNIEnv& env = GetEnv(vm);
    // A failed lookup gives null and leaves a Java exception pending, which must be cleared before
    // further JNI calls. The C++ message names what was not found.
    const auto require = [&](auto* found, const char* name) {
        env.ExceptionClear();
        return found ? found : throw JavaException(std::string("interop.jar lacks ") + name);
    };
    const auto findClass = [&](const char* name) {
        const jclass local = require(env.FindClass(name), name);
        // FindClass gives a local reference, which is tied to its frame and thread. The global one
        // is valid on every thread and keeps the class loaded, without which its method ids would
        // not hold.
        const auto global = static_cast<jclass>(env.NewGlobalRef(local));
        env.DeleteLocalRef(local);
        return global;
    };
    const jclass values = findClass("com/velmora/Values");
    // The overloads of `of` share a name, so the signature picks one: (I) takes an int, (J) a long
    // and ([B) the bytes of a text.
    const auto method = [&](const char* name, const char* signature) {
        return require(env.GetStaticMethodID(values, name, signature), name);
    };
    return {
        .vm = &vm,
        .interop = findClass("com/velmora/Interop"),
        .values = values,
        .invoke = method("invoke", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
        .newArray = method("newArray", "(I)[Ljava/lang/Object;"),
        .ofBoolean = method("of", "(Z)Ljava/lang/Object;"),
        .ofInt = method("of", "(I)Ljava/lang/Object;"),
        .ofLong = method("of", "(J)Ljava/lang/Object;"),
        .ofDouble = method("of", "(D)Ljava/lang/Object;"),
        .ofText = method("of", "([B)Ljava/lang/Object;"),
        .kindOf = method("kindOf", "(Ljava/lang/Object;)I"),
        .toLong = method("toLong", "(Ljava/lang/Object;)J"),
        .toDouble = method("toDouble", "(Ljava/lang/Object;)D"),
        .toText = method("toText", "(Ljava/lang/Object;)[B"),
    };
}

// Two statics, because a process can start only one machine: if Bind throws, the machine is kept
// and the next call repeats only Bind. If StartMachine throws, the next call tries to start it
// again.
const Jni::Machine& GetMachine() {
    static JavaVM* const vm = StartMachine();
    static const Jni::Machine machine = Bind(*vm);
    return machine;
}

/// A global reference.
class JniObject final : public JavaObject {
public:
    JniObject(JNIEnv& env, jobject object) : m_Object(env.NewGlobalRef(object)) {}
    JniObject(const JniObject&) = delete;
    ~JniObject() override {
        // A JNIEnv belongs to one thread, so it is looked up here and not kept from the
        // constructor. FindEnv is used because GetEnv could throw out of a destructor.
        if (JNIEnv* env = FindEnv(*GetMachine().vm))
            env->DeleteGlobalRef(m_Object);
    }

    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        // The temporary Jni lives until the result is built. That result holds plain C++ values or
        // a global reference, so it stays valid when the frame is popped.
        return Jni().Invoke(m_Object, method, args);
    }

    jobject Get() const { return m_Object; }

private:
    jobject m_Object;
};

} // namespace

Jni::Jni() : m_Machine(GetMachine()), m_Env(GetEnv(*m_Machine.vm)) {
    // Nothing may throw after the push has succeeded: the destructor, which pops the frame, does
    // not run for a constructor that threw.
    if (m_Env.PushLocalFrame(kLocalReferences) != JNI_OK) {
        m_Env.ExceptionClear();
        throw JavaException("Java is out of memory");
    }
}

// The arguments pass through C varargs unchecked, so their types must match the signature given in
// Bind: a jlong for J, a jint for I. The result means nothing if Java threw, so RethrowPending
// comes before it is used.
template <class Result, class... Args>
Result Jni::CallValues(Result (JNIEnv::*call)(jclass, jmethodID, ...), jmethodID method, Args... args) const {
    const Result result = (m_Env.*call)(m_Machine.values, method, args...);
    RethrowPending();
    return result;
}

void Jni::RethrowPending() const {
    if (!m_Env.ExceptionCheck())
        return;
    const jthrowable thrown = m_Env.ExceptionOccurred();
    // ToText calls into Java, which is not allowed while an exception is pending, so the clearing
    // comes first.
    m_Env.ExceptionClear();
    throw JavaException(ToText(thrown));
}

JavaRef Jni::GetInteropClass() const {
    return std::make_shared<JniObject>(m_Env, m_Machine.interop);
}

void Jni::RegisterNatives(std::span<const JNINativeMethod> methods) const {
    m_Env.RegisterNatives(m_Machine.interop, methods.data(), static_cast<jint>(methods.size()));
    RethrowPending();
}

JavaValue Jni::Invoke(jobject target, std::string_view method, const JavaArgs& args) const {
    const auto count = static_cast<jsize>(args.size());
    const auto array =
        static_cast<jobjectArray>(CallValues(&JNIEnv::CallStaticObjectMethod, m_Machine.newArray, count));
    for (jsize i = 0; i < count; ++i) {
        // A frame for each argument: its local references go at the end of the round, so a long
        // list does not pile them up. The array itself keeps the element alive.
        const Jni element;
        m_Env.SetObjectArrayElement(array, i, element.ToObject(args[i]));
        RethrowPending();
    }
    return ToValue(CallValues(&JNIEnv::CallStaticObjectMethod, m_Machine.invoke, target, ToString(method), array));
}

// Texts cross as bytes, because the "UTF" of JNI is not UTF-8: it garbles emoji and zeros.
std::string Jni::ToText(jobject object) const {
    const auto bytes =
        static_cast<jbyteArray>(m_Env.CallStaticObjectMethod(m_Machine.values, m_Machine.toText, object));
    // RethrowPending would call ToText again for the new exception, possibly without end, so this
    // failure gets a fixed message.
    if (m_Env.ExceptionCheck()) {
        m_Env.ExceptionClear();
        throw JavaException("Java could not hand over a text");
    }
    const jsize length = m_Env.GetArrayLength(bytes);
    std::string text(length, '\0');
    m_Env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jobject Jni::ToString(std::string_view text) const {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = m_Env.NewByteArray(length);
    RethrowPending();
    m_Env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    return CallValues(&JNIEnv::CallStaticObjectMethod, m_Machine.ofText, bytes);
}

JavaArgs Jni::ToValues(jobjectArray array) const {
    // A null array gives an empty list. Each element is converted in a frame of its own, as in
    // Invoke.
    JavaArgs values(array ? m_Env.GetArrayLength(array) : 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Jni element;
        values[i] = element.ToValue(m_Env.GetObjectArrayElement(array, static_cast<jsize>(i)));
    }
    return values;
}

JavaValue Jni::ToValue(jobject object) const {
    const auto whole = [&] { return CallValues(&JNIEnv::CallStaticLongMethod, m_Machine.toLong, object); };
    // The number from kindOf is read by position in Kind, so both sides must keep the same order:
    // 2 is Int, so toLong fetches the number and it is narrowed to 32 bits. A number beyond the
    // list ends up as an object.
    switch (static_cast<Kind>(CallValues(&JNIEnv::CallStaticIntMethod, m_Machine.kindOf, object))) {
    case Kind::Null: return {};
    case Kind::Boolean: return whole() != 0;
    case Kind::Int: return static_cast<std::int32_t>(whole());
    case Kind::Long: return static_cast<std::int64_t>(whole());
    case Kind::Double: return CallValues(&JNIEnv::CallStaticDoubleMethod, m_Machine.toDouble, object);
    case Kind::Text: return ToText(object);
    case Kind::Object: break;
    }
    return std::make_shared<JniObject>(m_Env, object);
}

// Boxing keeps the width: an int32 7 becomes a Java int and an int64 7 a long, which matters
// because a number fits only its own type.
jobject Jni::ToObject(const JavaValue& value) const {
    const auto box = [this](jmethodID of, auto plain) {
        return CallValues(&JNIEnv::CallStaticObjectMethod, of, plain);
    };
    if (const auto* flag = std::get_if<bool>(&value))
        return box(m_Machine.ofBoolean, static_cast<jboolean>(*flag));
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return box(m_Machine.ofInt, static_cast<jint>(*number));
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return box(m_Machine.ofLong, static_cast<jlong>(*number));
    if (const auto* number = std::get_if<double>(&value))
        return box(m_Machine.ofDouble, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return ToString(*text);
    // Null and an empty JavaRef both end here as a null pointer. For an object the result is the
    // JniObject's own global reference, which the caller must not delete.
    const JavaRef object = JavaCast<JavaRef>(value);
    return object ? dynamic_cast<JniObject&>(*object).Get() : nullptr;
}

} // namespace velmora
