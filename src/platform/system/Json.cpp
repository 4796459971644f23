/*
 * Turns JSON text into a tree of Json values and answers typed questions about them. Parse runs
 * RapidJSON's event reader over the text, and Builder attaches each event's value to the innermost
 * open array or object, or to the root when none is open. The tree is handed out only after the
 * reader reports success; every failure leaves as a JsonError. Numbers come to Builder as their
 * digits, so it decides whether each is kept as an integer or a double, and AsInteger and AsNumber
 * convert between the two.
 */
#include "platform/system/Json.h"

#include "platform/base/ParseNumber.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>

namespace velmora {

/// Grows the tree from the parser's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Json TakeRoot() { return std::move(m_Root); }

    bool Null() { return Put(std::monostate()); }
    bool Bool(bool value) { return Put(value); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return Put(std::string(text, length)); }

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        const std::string_view text(digits, length);
        // Integers are tried first because a double has only 53 bits of precision:
        // 9007199254740993 stays exact as an int64 but would turn into 9007199254740992 as a
        // double.
        if (const auto whole = ParseNumber<std::int64_t>(text))
            return Put(*whole);
        const auto real = ParseNumber<double>(text);
        // An infinity is let through only when the text spells it out. If 1e999 were read as
        // infinity it would still be refused, and so is the short form Inf, which the parser lets
        // pass.
        if (!real || !(std::isfinite(*real) || text == "NaN" || text == "Infinity" || text == "-Infinity"))
            throw JsonError("A number is malformed or out of range.");
        return Put(*real);
    }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // The name waits here until its value arrives. NextValue copies it into the new member, so
        // the keys of a nested object may then overwrite it.
        m_Name.assign(text, length);
        return true;
    }

    bool StartObject() { return Open(Object()); }
    bool StartArray() { return Open(Array()); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    /// Only the innermost open value grows, so the pointers to those around it stay good.
    Json& NextValue() {
        if (m_Open.empty())
            return m_Root;
        if (Array* array = std::get_if<Array>(&m_Open.back()->m_Value))
            return array->emplace_back();
        return std::get<Object>(m_Open.back()->m_Value).emplace_back(m_Name, Json()).second;
    }

    template <class T>
    bool Put(T value) {
        NextValue().m_Value.emplace<T>(std::move(value));
        return true;
    }

    template <class T>
    bool Open(T empty) {
        // With 64 values open, one more array or object throws; plain values at that depth are
        // still taken.
        if (m_Open.size() == kMaxDepth)
            throw JsonError("The text is nested too deeply.");
        // The slot must be made before the push, while the parent is still the innermost open
        // value; afterwards the new container would be asked to hold itself.
        Json& value = NextValue();
        value.m_Value = std::move(empty);
        m_Open.push_back(&value);
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json m_Root;
    std::vector<Json*> m_Open;
    std::string m_Name;
};

Json Json::Parse(std::string_view text) {
    // The parser's own numbers are inexact, and its full-precision mode crashes on long fractions.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseNanAndInfFlag | rapidjson::kParseValidateEncodingFlag;

    // It would take a NUL for the end of the text.
    if (text.find('\0') != text.npos)
        throw JsonError("The text holds a NUL.");

    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    if (result.IsError())
        throw JsonError("At byte " + std::to_string(result.Offset()) + ": " + GetParseError_En(result.Code()));
    return builder.TakeRoot();
}

std::optional<bool> Json::AsBool() const {
    const bool* value = std::get_if<bool>(&m_Value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_Value))
        return *whole;
    const double* real = std::get_if<double>(&m_Value);
    // The bound comes first because casting a double of 2^63 or more to int64 is undefined. NaN
    // fails the comparison too. So 1000.0 gives 1000, while 2.5 gives nothing.
    if (real && std::abs(*real) < 0x1p63 && *real == std::trunc(*real))
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_Value))
        return static_cast<double>(*whole);
    const double* real = std::get_if<double>(&m_Value);
    return real ? std::optional(*real) : std::nullopt;
}

const Json* Json::Find(std::string_view name) const {
    // The search runs on past a match, so {"a":1,"a":2} gives 2 for "a". Null means either no such
    // member or not an object.
    const Json* last = nullptr;
    if (const Object* object = AsObject())
        for (const auto& [key, value] : *object)
            if (key == name)
                last = &value;
    return last;
}

} // namespace velmora
