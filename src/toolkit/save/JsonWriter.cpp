/*
 * Builds JSON by appending to one string. A single flag, set after a value and cleared after an
 * opening bracket or a name, tells Token whether a comma must come first; closing brackets bypass
 * Token, so none precedes them. Nesting is not checked, and each name must be followed by exactly
 * one value.
 */
#include "toolkit/save/JsonWriter.h"

#include "platform/base/ParseNumber.h"
#include "platform/text/Utf8.h"
#include "toolkit/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using namespace std::string_view_literals;

/// The doubles above this round up to 15 digits that no double can hold, and so could not be read back.
constexpr double kLargestReadable = 1.79769313486231e308;

std::string EscapeUnit(unsigned unit) {
    return fmt::format("\\u{:04x}", unit);
}

std::string Escape(char32_t c) {
    // Matched by position with kLetters. The sv suffix keeps the final zero character in the view.
    constexpr std::string_view kEscaped = "\"\\\a\b\f\n\r\t\0"sv;
    constexpr std::string_view kLetters = "\"\\abfnrt0";
    if (c > 0xffff)
        return EscapeUnit(0xd800 + ((c - 0x10000) >> 10)) + EscapeUnit(0xdc00 + (c & 0x3ff));
    if (c > 0x7f)
        return EscapeUnit(c);
    const std::size_t special = kEscaped.find(static_cast<char>(c));
    return special != kEscaped.npos ? std::string{'\\', kLetters[special]} : std::string(1, static_cast<char>(c));
}

} // namespace

void JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    m_AfterValue = false;
}

void JsonWriter::Close(char bracket) {
    m_Text += bracket;
    m_AfterValue = true;
}

void JsonWriter::Name(std::string_view name) {
    Token("\"");
    m_Text.append(name).append("\":");
    m_AfterValue = false;
}

void JsonWriter::Real(double value) {
    if (!std::isfinite(value))
        return Token(GeneralText(value));
    // Without the clamp, the largest double would round up to 1.79769313486232E+308, which is out
    // of range.
    const std::string text = GeneralText(std::clamp(value, -kLargestReadable, kLargestReadable));
    Token(text.find_first_of(".E") == text.npos ? text + ".0" : text);
}

void JsonWriter::Real(float value) {
    // Goes through the 7-digit text, so that 0.1f is written as 0.1 and not as 0.100000001490116.
    Real(ParseNumber<double>(ToText(value)).value_or(value));
}

void JsonWriter::String(std::string_view text) {
    Token("\"");
    while (!text.empty())
        m_Text += Escape(TakeCharacter(text));
    m_Text += '"';
}

void JsonWriter::Token(std::string_view token) {
    if (m_AfterValue)
        m_Text += ',';
    m_Text += token;
    m_AfterValue = true;
}

std::string ToStandardJson(std::string_view text) {
    std::string standard;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Takes the backslash and its letter together, so that an escaped quote does not end the
        // string and the second of two backslashes does not start a new escape.
        if (quoted && c == '\\' && i + 1 < text.size()) {
            const char letter = text[++i];
            standard += letter == 'a' ? EscapeUnit('\a') : letter == '0' ? EscapeUnit(0) : std::string{c, letter};
        } else if (quoted && c > 0 && c < ' ') {
            standard += EscapeUnit(c);
        } else {
            quoted ^= c == '"';
            standard += c;
        }
    }
    return standard;
}

} // namespace velmora
