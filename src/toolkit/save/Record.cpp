/*
 * Splits the name lists of records and reads single JSON values. Each read checks the kind, and
 * for narrow types the range, before it assigns, so a value that is rejected leaves the member as
 * it was.
 */
#include "toolkit/save/Record.h"

#include "platform/base/ParseNumber.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::string_view RecordMembers::TakeName(std::string_view& names) {
    constexpr std::string_view kSeparators = ", ";
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    // After the last name no separator follows and the search gives npos; the min turns that into
    // the whole length, which leaves names empty.
    names.remove_prefix(std::min(names.find_first_not_of(kSeparators, name.size()), names.size()));
    return name;
}

void JsonCodec::Read(const Json& json, bool& value) {
    value = *Expect(json.AsBool(), "true or false");
}

void JsonCodec::Read(const Json& json, int& value) {
    const auto whole = ReadNew<std::int64_t>(json);
    // Without this, 2147483648 would turn negative in the cast.
    Expect(std::in_range<int>(whole), "a number that fits 32 bits");
    value = static_cast<int>(whole);
}

void JsonCodec::Read(const Json& json, std::int64_t& value) {
    value = *Expect(json.AsInteger(), "a whole number");
}

void JsonCodec::Read(const Json& json, float& value) {
    const auto real = ReadNew<double>(json);
    // Infinities and NaN have float forms and pass; a finite 1e39 has none and is rejected.
    Expect(!std::isfinite(real) || std::abs(real) <= std::numeric_limits<float>::max(), "a number that fits a float");
    value = static_cast<float>(real);
}

void JsonCodec::Read(const Json& json, double& value) {
    value = *Expect(json.AsNumber(), "a number");
}

void JsonCodec::Read(const Json& json, std::string& value) {
    if (!json.IsNull())
        value = *Expect(json.AsString(), "a text");
}

void JsonCodec::Reject(std::string_view expected) {
    throw JsonError("Expected " + std::string(expected));
}

// Reading a map from an object skips these names, so they cannot serve as its keys.
bool JsonCodec::IsReserved(std::string_view name) {
    constexpr std::string_view kReserved[] = {"$ref", "$id", "$type", "$version", "$content"};
    return std::ranges::count(kReserved, name) > 0;
}

int JsonCodec::IntegerNamed(std::string_view name) {
    return *Expect(ParseNumber<int>(name), "a whole number as the key");
}

} // namespace velmora
