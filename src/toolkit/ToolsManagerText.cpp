/*
 * Turns numbers and durations into display text, and splits and parses the lists in texts.
 * NumFormat builds on NumFormat2, which asks FindSuffix whether a suffix or scientific notation
 * applies. The list functions share Split, and the numeric ones go through ParseList, which trims
 * and converts each piece.
 */
#include "platform/base/ParseNumber.h"
#include "platform/system/Preferences.h"
#include "toolkit/OutLog.h"
#include "toolkit/Providers.h"
#include "toolkit/ToolsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Null where the number is to be written in scientific notation.
const std::string* FindSuffix(int power) {
    // Without a player account the answer is null even if the tables are loaded.
    const bool wanted = PlayerAccount::Exists() && Preferences::Get().GetInt(ToolsManager::kNotationKey) != 1;
    return wanted && DisplayTables::Exists() ? DisplayTables::Get().LookUpSuffix(power) : nullptr;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The `<=` lets a trailing separator yield one more, empty piece: "a,b," gives "a", "b" and
    // "". At the last piece find returns npos, and substr cuts the oversized count to the end of
    // the text.
    for (std::size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1)
        pieces.emplace_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

template <class T>
std::vector<T> ParseList(std::string_view text) {
    std::vector<T> numbers;
    for (std::string& piece : Split(text, ',')) {
        // The first erase completes before find_last_not_of runs, so the index fits the shortened
        // piece. A blank piece ends up empty, since npos + 1 wraps to 0.
        piece.erase(0, piece.find_first_not_of(' ')).erase(piece.find_last_not_of(' ') + 1);
        if (const std::optional<T> number = ParseNumber<T>(piece))
            numbers.push_back(*number);
        else
            OutLog::LogErrorFormat("[ToolsManager] Not a list of numbers: {0}", text);
    }
    return numbers;
}

} // namespace

std::string ToolsManager::NumFormat2(double num) {
    if (!std::isfinite(num))
        return "0";
    if (num < 0)
        return "-" + NumFormat2(-num);

    // Rounding comes before the length is taken, so that 999.6 counts as "1000" and is shown as
    // "1K", not "999.60".
    const std::string whole = FixedText(num, 0);
    const int length = static_cast<int>(whole.size());
    if (length < 4)
        return FixedText(num, 2);

    // Rounds the exponent down to a multiple of 3. For 1234567 the length is 7 and the power 6, so
    // the lead is "1", the decimals "23" and the result "1.23M". Decimals are cut off, not
    // rounded: 12399 gives "12.39K".
    const int power = (length - 1) / 3 * 3;
    const std::string* suffix = FindSuffix(power);
    if (!suffix)
        return GeneralText(num, 3);

    const std::string lead = whole.substr(0, length - power);
    const std::string decimals = whole.substr(lead.size(), 2);
    return decimals == "00" ? lead + *suffix : lead + "." + decimals + *suffix;
}

std::string ToolsManager::NumFormat(double num, bool flag) {
    constexpr std::string_view kNoFraction = ".00";
    std::string text = NumFormat2(num);
    if (const std::size_t at = text.find(kNoFraction); !flag && at != text.npos)
        text.erase(at, kNoFraction.size());
    return text;
}

std::string ToolsManager::SecondToHour2(double time) {
    // Rounding to milliseconds first keeps a value such as 59.9999999 from losing a second: it
    // becomes 60, while 59.9 still becomes 59.
    const double total = std::floor(std::round(time * 1000) / 1000);
    if (time <= 0 || !std::isfinite(total))
        return "0秒";

    // The days stay a double, since they may exceed an int; the rest is below 86400 and fits.
    // 90061 splits into 1 and 3661, which gives "1天01小时01分01秒".
    const double days = std::floor(total / kSecondsPerDay);
    const int ofDay = static_cast<int>(std::fmod(total, kSecondsPerDay));
    const int hours = ofDay / 3600;
    std::string text = fmt::format("{:02}分{:02}秒", ofDay / 60 % 60, ofDay % 60);
    if (days > 0 || hours > 0)
        text = fmt::format("{:02}小时{}", hours, text);
    return days > 0 ? FixedText(days, 0) + "天" + text : text;
}

std::vector<std::string> ToolsManager::SetTextLanguage(std::string_view text) {
    return Split(text, '`');
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>& variants) {
    return variants.empty() ? "" : variants[GetCurrentGameLanguage()];
}

std::vector<int> ToolsManager::StringToListInt(std::string_view text) {
    return ParseList<int>(text);
}

std::vector<double> ToolsManager::StringToList(std::string_view text) {
    return ParseList<double>(text);
}

std::vector<std::string> ToolsManager::StringToListStr(std::string_view text) {
    return Split(text, ',');
}

std::string ToolsManager::ArrToString(const std::vector<std::string>& texts) {
    return fmt::format("{}", fmt::join(texts, ","));
}

bool ToolsManager::CheckString(std::string_view text, std::string_view part) {
    return !text.empty() && text.find(part) != text.npos;
}

// "1.2.3" gives 100000 + 2000 + 30 = 102030. Missing pieces and those that are not numbers count
// as 0, and pieces after the third are dropped.
int ToolsManager::GetStringToNum(std::string_view version) {
    std::vector<std::string> pieces = Split(version, '.');
    pieces.resize(3);
    const auto piece = [&](int i) -> std::int64_t { return ParseNumber<int>(pieces[i]).value_or(0); };
    return static_cast<int>(piece(0) * 100000 + piece(1) * 1000 + piece(2) * 10);
}

int ToolsManager::ValueIgnoringCase(const EnumMembers& members, std::string_view name) {
    // std::tolower needs a value that fits unsigned char; a negative char would be undefined
    // behaviour.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const EnumMembers::Member& member : members)
        if (std::ranges::equal(member.name, name, {}, lower, lower))
            return member.value;
    return 0;
}

} // namespace velmora
