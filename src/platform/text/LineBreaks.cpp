#include "platform/text/LineBreaks.h"

#include <string_view>

namespace velmora {
namespace {

constexpr std::u32string_view kNeverFirst = U" ,.;:!?%)]}/，。、；：？！％…—～·”’）》〉】」』";
constexpr std::u32string_view kNeverLast = U"([{“‘（《〈【「『￥＋－";

/// They are part of the number before them.
constexpr std::u32string_view kMagnitudes = U"万亿兆京垓";

/// Chinese and all that is written like it begins here.
constexpr char32_t kFirstWide = 0x2e80;

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsIn(kNeverFirst, after) || IsIn(kNeverLast, before))
        return false;
    if (IsIn(kMagnitudes, after) && ((before >= '0' && before <= '9') || IsIn(kMagnitudes, before)))
        return false;
    return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

} // namespace velmora
