#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// Builds the compact JSON text of a save, and puts the commas where they belong.
class JsonWriter {
public:
    const std::string& GetText() const { return m_Text; }

    /// With '{' or '[', and the bracket that matches.
    void Open(char bracket);
    void Close(char bracket);

    /// Of the member whose value comes next. It is not escaped.
    void Name(std::string_view name);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value) { Token(std::to_string(value)); }

    /// With 15 significant digits, or 7, and never in a form that reads as an integer.
    void Real(double value);
    void Real(float value);

    /// `text` is UTF-8; what is written is ASCII.
    void String(std::string_view text);

private:
    void Token(std::string_view token);

    std::string m_Text;
    bool m_AfterValue = false;
};

/// The writer's strings may hold "\a", "\0" and bare control characters, which standard JSON has not. This spells them
/// the standard way and leaves all else as it is.
std::string ToStandardJson(std::string_view text);

} // namespace velmora
