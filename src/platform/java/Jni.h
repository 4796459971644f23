#pragma once

#include "platform/java/Java.h"

#include <jni.h>

#include <span>

namespace velmora {

/// One piece of work in the process's virtual machine, which the first of these starts. The local references that it
/// makes are released with it, and whatever Java throws comes out as a JavaException. For the main thread and Java's
/// own threads. Only JniJava's sources use this.
class Jni {
public:
    struct Machine;

    Jni();
    Jni(const Jni&) = delete;
    ~Jni() { m_Env.PopLocalFrame(nullptr); }

    JavaRef GetInteropClass() const;
    void RegisterNatives(std::span<const JNINativeMethod> methods) const;

    JavaValue Invoke(jobject target, std::string_view method, const JavaArgs& args) const;

    std::string ToText(jobject object) const;
    JavaArgs ToValues(jobjectArray array) const;

private:
    JavaValue ToValue(jobject object) const;
    jobject ToObject(const JavaValue& value) const;
    jobject ToString(std::string_view text) const;

    template <class Result, class... Args>
    Result CallValues(Result (JNIEnv::*call)(jclass, jmethodID, ...), jmethodID method, Args... args) const;
    void RethrowPending() const;

    const Machine& m_Machine;
    JNIEnv& m_Env;
};

} // namespace velmora
