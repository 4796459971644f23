/*
 * Reads the device's clock and draws random numbers for the rest of the game. The current second,
 * day and weekday derive from GetTimestampToMilliseconds, and the integer draws go through
 * GetRandom.
 */
#include "toolkit/ToolsManager.h"

#include "platform/system/Application.h"
#include "platform/system/Random.h"

#include <fmt/chrono.h>

namespace velmora {
namespace {

std::tm LocalDate(int timestamp = ToolsManager::GetTimestampToSeconds()) {
    return fmt::localtime(std::time_t{timestamp});
}

} // namespace

int ToolsManager::GetTimestampToSeconds() {
    return static_cast<int>(GetTimestampToMilliseconds() / 1000);
}

std::int64_t ToolsManager::GetTimestampToMilliseconds() {
    return Application::Get().GetDevice().GetUnixMilliseconds();
}

std::string ToolsManager::GetFormattedDate(int timestamp) {
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", LocalDate(timestamp));
}

int ToolsManager::GetDayOfYear() {
    // tm_yday counts from 0, so January 1 becomes 1.
    return LocalDate().tm_yday + 1;
}

int ToolsManager::GetWeekFirstDayMon() {
    return LocalDate().tm_wday;
}

std::string ToolsManager::GetWeekFirstDayMonToString() {
    constexpr const char* kDays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return kDays[GetWeekFirstDayMon()];
}

int ToolsManager::GetRandom10000() {
    return GetRandom(1, 10001);
}

// The argument types choose the overload: GetRandom(0, 1) can only give 0, whereas GetRandom(0.0f,
// 1.0f) can reach 1.
int ToolsManager::GetRandom(int min, int max) {
    return Random::Get().Range(min, max);
}

float ToolsManager::GetRandom(float min, float max) {
    return Random::Get().Range(min, max);
}

int ToolsManager::GetRandomPN(int positive, int negative) {
    // Of the draws 1 to 100, the 51 from 50 up take the negative side. With 10 and −5 the result
    // is 0 to 9 or −4 to 0, so both sides can give 0.
    return GetRandom(1, 101) >= 50 ? -GetRandom(0, std::abs(negative)) : GetRandom(0, positive);
}

} // namespace velmora
