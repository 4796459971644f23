/*
 * Checks the way from raw bytes to lines: decoding UTF-8, splitting tagged text into runs and
 * wrapping it to a width. LinesOf and Describe turn layouts and runs into plain values, so that
 * each case is a row of input and expected output.
 */
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

using TextTest = EngineTest;
using Lines = std::vector<std::u32string>;

/// A Chinese character is then 10 wide.
constexpr TextStyle kStyle{.size = 10};

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (std::size_t i = 0; i < layout.GetLineCount(); ++i)
        lines.push_back(layout.GetLine(i));
    return lines;
}

/// Each run in brackets, with "*" if it is bold and with its red and alpha bytes if it has a colour.
std::string Describe(std::string_view text) {
    std::string runs;
    ParseRichText(text, [&](const TextRun& run) {
        // A colour without alpha digits shows 255 as its second number, as in "192/255 ".
        const std::string color =
            run.color ? fmt::format("{:.0f}/{:.0f} ", run.color->r * 255, run.color->a * 255) : "";
        runs += fmt::format("[{}{}{}]", run.bold ? "*" : "", color, run.text);
    });
    return runs;
}

TEST(RichTextTest, TagsNestAndAllElseIsText) {
    // Closing a colour returns to the one around it, while bold is tracked apart and lasts past
    // both. Closing tags with nothing open vanish; unknown, malformed or unfinished tags stay as
    // text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<b>b</b>c", "[a][*b][c]"},
        {"<color=#c00000>a<color=#01000080><b>b</color>c</color>d", "[192/255 a][*1/128 b][*192/255 c][*d]"},
        {"</color></b>a<b>b", "[a][*b]"},
        {"<null><<b>a", "[<null>][<][*a]"},
        {"<color=#FF00>a", "[<color=#FF00>a]"},
        {"<color=#FF0000", "[<color=#FF0000]"}};
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(Describe(text), runs) << text;
}

TEST(Utf8Test, BadBytesAreReplacedOneByOne) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé农😀", U"aé农😀"}, {"\xe5\x86", U"��"}, {"\xe5z", U"�z"}, {"\xc0\x80", U"��"}, {"\xed\xa0\x80\xff", U"����"}};
    // Taken by value, because TakeCharacter shortens the view from the front; the loop ends only
    // if each call takes at least one byte.
    for (auto [text, expected] : cases) {
        std::u32string decoded;
        while (!text.empty())
            decoded += TakeCharacter(text);
        EXPECT_EQ(decoded, expected);
    }
}

TEST_F(TextTest, WrapsWhereAReaderExpects) {
    // A comma may not begin a line, so it takes the character before it along, even across a tag;
    // an opening bracket may not end one. Numbers keep their signs and units unless they are wider
    // than a whole line. Width 0 still puts one character on each line.
    const std::tuple<std::string_view, float, Lines> cases[] = {
        {"一二三四五", 30, {U"一二三", U"四五"}},     {"一二<b>三</b>，四", 30, {U"一二", U"三，四"}},
        {"一二（三）", 30, {U"一二", U"（三）"}},     {"一二1.23K", 40, {U"一二", U"1.23K"}},
        {"一二12.5%", 45, {U"一二", U"12.5%"}},       {"一二Lv.3/5", 45, {U"一二", U"Lv.3/5"}},
        {"一二12万", 35, {U"一二", U"12万"}},         {"go  far", 20, {U"go", U"far"}},
        {"1234567", 25, {U"1234", U"567"}},           {"一二", 0, {U"一", U"二"}},
        {"一\n\n二\n", 30, {U"一", U"", U"二", U""}}, {"", 30, {U""}}};
    for (const auto& [text, width, lines] : cases) {
        TextLayout layout;
        layout.Set(text, kStyle, width);
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_FLOAT_EQ(layout.GetSize().y, 13 * lines.size()) << text;
        // The measured width must be enough for the same lines, so rounding may not cause another
        // break.
        layout.Set(text, kStyle, layout.GetSize().x);
        EXPECT_EQ(LinesOf(layout), lines) << text << " at its own width";
    }
}

TEST_F(TextTest, AMissingCharacterIsReportedAndTakesRoom) {
    TextLayout layout;
    layout.Set("农😀", kStyle, 100);
    EXPECT_TRUE(layout.LacksGlyph());
    EXPECT_FLOAT_EQ(layout.GetSize().x, 20);
    // The flag is set anew by each Set, and line end characters do not count as missing.
    layout.Set("农\r\n", kStyle, 100);
    EXPECT_FALSE(layout.LacksGlyph());
}

} // namespace
} // namespace velmora
