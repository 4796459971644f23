/*
 * Turns typed gift codes into the text that is sent, and acts on the server's reply. The reply is
 * held as strings: Redeem first deals with a refusal, then looks the words up in the tables here,
 * parses the numbers and checks the amount's range before the player is paid.
 */
#include "views/panels/GiftCode.h"

#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "platform/base/ParseNumber.h"
#include "platform/text/Utf8.h"
#include "tables/GameConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/save/Record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200b;
constexpr std::u32string_view kWhiteSpace = U" \t\n\v\f\r\x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007"
                                            U"\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";

constexpr std::pair<std::string_view, RewardType> kGifts[] = {
    {"GoldenCoin", RewardType::GC}, {"GoldenCoin2", RewardType::GC2}, {"GoldenIngot", RewardType::GI},
    {"Gem", RewardType::G},         {"SkillStone", RewardType::S},    {"PositiveEnergy", RewardType::PE},
    {"TalentPoint", RewardType::T}};

constexpr std::pair<std::string_view, TextType> kRefusals[] = {{"submit_check_not", TextType::BText36},
                                                               {"submit_check_user_ok", TextType::BText37},
                                                               {"submit_check_user_times", TextType::BText38}};

template <class T, std::size_t kCount>
T MeaningOf(std::string_view word, const std::pair<std::string_view, T> (&words)[kCount], T otherwise) {
    // The match is exact and case-sensitive; a word outside the table gives `otherwise`.
    const auto found = std::ranges::find(words, word, &std::pair<std::string_view, T>::first);
    return found != std::end(words) ? found->second : otherwise;
}

/// Whether the player's balance can hold that much. What is not a number fails every comparison.
bool IsInRange(RewardType kind, double amount) {
    if (kind != RewardType::GC && kind != RewardType::GC2)
        return amount >= 0 && amount <= std::numeric_limits<int>::max();
    // The scaled amount is added to the balance before the test, so an amount that is finite by
    // itself still fails when the sum overflows to infinity.
    return amount >= 0 && std::isfinite(Player().GetSData().HGC + amount * Tables().m_UnitConfig->GetCrops10001());
}

} // namespace

std::string CleanGiftCode(std::string_view typed) {
    std::string code;
    std::size_t lengthWithoutSpace = 0;
    while (!typed.empty()) {
        const char* start = typed.data();
        // TakeCharacter moves the front of `typed` past one character, so the bytes from `start`
        // to the new front are that character.
        const char32_t character = TakeCharacter(typed);
        const bool isSpace = kWhiteSpace.find(character) != kWhiteSpace.npos;
        if (character == kZeroWidthSpace || (isSpace && code.empty()))
            continue;
        code.append(start, typed.data());
        // Spaces are appended without moving this length, so inner ones stay and trailing ones are
        // cut: "AB C " fills five bytes, the length stops at 4 and "AB C" is returned.
        if (!isSpace)
            lengthWithoutSpace = code.size();
    }
    return code.substr(0, lengthWithoutSpace);
}

void RetInfoSubmitCheck::ListMembers(RecordMembers& members) {
    VELMORA_MEMBERS(members, ret, type, id, value);
}

void RetInfoSubmitCheck::Redeem() const {
    if (ret != "OK")
        return Alert(Def::Lc()->GetText(MeaningOf(ret, kRefusals, TextType::BText39)));

    const RewardType kind = MeaningOf(type, kGifts, RewardType::E);
    const std::optional<int> gem = ParseNumber<int>(id);
    const std::optional<double> amount = ParseNumber<double>(value);
    // An unknown type became E above and ends here. The optionals are tested before IsInRange
    // reads the amount.
    if (kind != RewardType::E && gem && amount && IsInRange(kind, *amount))
        Player().ReceiveRewards(kind, *gem, *amount, ADType::Empty, true);
}

} // namespace velmora
