/*
 * Splits marked-up text into runs that share one style. ParseRichText lets OpenTags consume tags
 * at the front of the text, then passes on the stretch up to the next angle bracket with the style
 * open at that point. Runs are views into the caller's text, so they last no longer than it does.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velmora {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    // Works on a copy, so a malformed tag leaves the caller's text untouched to be shown as it is.
    std::string_view rest = text;
    if (!TakePrefix(rest, "<color=#"))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    rest.remove_prefix(digits);
    // Nine or more digits may overflow the value, but they are still all counted, so they are
    // refused here.
    if ((digits != 6 && digits != 8) || !TakePrefix(rest, ">"))
        return std::nullopt;
    text = rest;
    // With eight digits the low byte is the alpha: FF000080 gives colour FF0000 and alpha 128 /
    // 255, about 0.5.
    return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

/// The tags that are open at some place in a text.
class OpenTags {
public:
    /// Cuts a tag off the front of `text`, if it starts with one.
    bool Take(std::string_view& text) {
        if (TakePrefix(text, "<b>"))
            ++m_BoldDepth;
        else if (TakePrefix(text, "</b>"))
            m_BoldDepth -= m_BoldDepth > 0;
        else if (TakePrefix(text, "</color>"))
            m_ColorDepth -= m_ColorDepth > 0;
        else if (const std::optional<Color> color = TakeColorTag(text))
            m_Colors[SlotOf(++m_ColorDepth)] = color;
        else
            return false;
        return true;
    }

    TextRun Style(std::string_view text) const { return {text, m_BoldDepth > 0, m_Colors[SlotOf(m_ColorDepth)]}; }

private:
    /// Colours nested deeper than any sensible text share the last slot.
    std::size_t SlotOf(std::size_t depth) const { return std::min(depth, m_Colors.size() - 1); }

    std::size_t m_BoldDepth = 0;
    std::size_t m_ColorDepth = 0;
    // Slot 0 is never written, since opening a colour raises the depth first; it stands for no
    // colour.
    std::array<std::optional<Color>, 8> m_Colors;
};

} // namespace

void ParseRichText(std::string_view text, const std::function<void(const TextRun&)>& take) {
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text))
            continue;
        // The search starts at 1 because a bracket at the front has just failed to be a tag and is
        // text. So "a<2" gives "a" and then "<2", and each pass consumes at least one character.
        const std::string_view run = text.substr(0, text.find('<', 1));
        take(tags.Style(run));
        text.remove_prefix(run.size());
    }
}

} // namespace velmora
