#pragma once

#include "platform/base/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

class JavaObject;

/// Keeps a Java object alive; the last copy releases it. An empty one is Java's null.
using JavaRef = std::shared_ptr<JavaObject>;

/// Null (also the result of a void method), boolean, int, long, double, a String as UTF-8, or any other object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

/// What Java threw, or why Java could not be reached.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value as a T; null gives an empty T. Throws JavaException for a value of another type.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    if (std::holds_alternative<std::monostate>(value))
        return {};
    throw JavaException("Java gave a value of an unexpected type");
}

/// An object, or a class, on the Java side.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Calls the public method of that name that takes these arguments; on a class, the static one. A number fits only
    /// its own type. Throws JavaException.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
};

/// The way to a Java library. Classes have their binary names ("a.b.Outer$Inner"), and every failure is a
/// JavaException. It is made after the engine and destroyed before it; from then on Java's calls are dropped.
class Java : public Service<Java> {
public:
    /// Hears the calls of a listener interface, on whichever thread Java makes them.
    using Listener = std::function<void(std::string_view method, const JavaArgs& args)>;

    virtual ~Java() = default;

    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef NewObject(std::string_view className, const JavaArgs& args) = 0;

    /// An object that implements the interface, whose methods must all be void. The listener is kept for as long as
    /// Java keeps the proxy, and is destroyed on the main thread.
    virtual JavaRef NewProxy(std::string_view interfaceName, Listener listener) = 0;

protected:
    /// The library's way to speak unasked, from any thread: Stage::SendMessage at the start of the next frame.
    static void PostMessage(std::string node, std::string method, std::string text);
};

} // namespace velmora
