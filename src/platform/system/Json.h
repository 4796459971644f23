#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// A text that is not JSON, or a value that is not what its reader needs.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value that has been read, with all that is in it. Each question for a kind gives null or nothing when the
/// value is of another.
class Json {
public:
    using Array = std::vector<Json>;

    /// In the order of the text; a name may occur twice.
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr std::size_t kMaxDepth = 64;

    /// Reads standard JSON in UTF-8 and the bare numbers NaN, Infinity and -Infinity. Numbers are read exactly. Throws
    /// JsonError for anything else, for a number beyond a double's range and for nesting deeper than kMaxDepth.
    static Json Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    std::optional<bool> AsBool() const;

    /// A whole number that fits 64 bits, however it was written.
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;

    const std::string* AsString() const { return std::get_if<std::string>(&m_Value); }
    const Array* AsArray() const { return std::get_if<Array>(&m_Value); }
    const Object* AsObject() const { return std::get_if<Object>(&m_Value); }

    /// The object's last member of exactly that name.
    const Json* Find(std::string_view name) const;

private:
    class Builder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
};

} // namespace velmora
