#pragma once

#include "platform/scene/Routine.h"
#include "toolkit/Callbacks.h"
#include "toolkit/text/Format.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// The small services that every part of the game calls: numbers and durations as text, the device's clock, lists in
/// texts, chance and web requests. It keeps no state. Format and ToText, for "{0}" and plain numbers, come with it.
class ToolsManager {
public:
    // Numbers and durations.

    /// The preference that is 1 while the player wants big numbers in scientific notation.
    static constexpr std::string_view kNotationKey = "SNumericalUnits";

    /// 5.00, 999.40, 1K, 1.23M; or 1.23E+06 by the player's choice and wherever there is no suffix. "0" for what is not
    /// finite.
    static std::string NumFormat2(double num);

    /// NumFormat2 without a trailing ".00", unless `flag` keeps it.
    static std::string NumFormat(double num, bool flag = false);

    /// Seconds as "01分01秒", "01小时00分00秒" or "1天01小时01分01秒".
    static std::string SecondToHour2(double time);

    // The device's clock. Timestamps and days count from 1970 in UTC; dates and weekdays are local.

    static constexpr int kSecondsPerDay = 86400;

    static int GetTimestampToSeconds();
    static std::int64_t GetTimestampToMilliseconds();
    static constexpr int GetDay(int timestamp) { return timestamp / kSecondsPerDay; }

    /// "yyyy/MM/dd HH:mm:ss"
    static std::string GetFormattedDate(int timestamp);

    /// From 1.
    static int GetDayOfYear();

    /// Sunday is 0.
    static int GetWeekFirstDayMon();
    static std::string GetWeekFirstDayMonToString();

    // Texts. An empty text gives an empty list.

    /// The language variants of a table's text, which backticks separate.
    static std::vector<std::string> SetTextLanguage(std::string_view text);

    /// The variant that is shown; empty when there is none.
    static std::string GetTextLanguage(const std::vector<std::string>& variants);
    static constexpr int GetCurrentGameLanguage() { return 0; }

    /// The pieces between commas. A piece that should be a number and is not is logged and left out.
    static std::vector<int> StringToListInt(std::string_view text);
    static std::vector<double> StringToList(std::string_view text);
    static std::vector<std::string> StringToListStr(std::string_view text);
    static std::vector<std::string> StringToArr(std::string_view text) { return StringToListStr(text); }
    static std::string ArrToString(const std::vector<std::string>& texts);

    /// Whether `text` is not empty and contains `part`.
    static bool CheckString(std::string_view text, std::string_view part);

    /// A version "a.b.c" as a × 100000 + b × 1000 + c × 10.
    static int GetStringToNum(std::string_view version);

    /// The member of that name in any case, else the value 0.
    template <NamedEnum E>
    static E ToEnum(std::string_view name) {
        return static_cast<E>(ValueIgnoringCase(MembersOf(E{}), name));
    }

    // Chance.

    /// From 1 to 10000.
    static int GetRandom10000();

    /// `max` is never drawn.
    static int GetRandom(int min, int max);

    /// `max` can be drawn.
    static float GetRandom(float min, float max);

    /// A draw below `positive` or, a little more often, one above −|negative|.
    static int GetRandomPN(int positive, int negative);

    // The network.

    /// Waits for a network, however long, then sends one GET and calls `fun` once. A routine that is stopped first
    /// drops its request and never calls.
    static Routine GetRequest(std::string url, HttpResponseHandler fun, int value);
    static bool CheckNetwork();

    /// Fills in {0} the player's id, {1} `value`, {2} the game clock and {3} the gold bricks held, percent-encoded.
    static std::string GetUrl(std::string_view urlTemplate, std::string_view value);

    /// Empties the folder "Download" of the data folder.
    static void ClearDownloadCache();

private:
    static int ValueIgnoringCase(const EnumMembers& members, std::string_view name);
};

} // namespace velmora
