#include "toolkit/UtilsManager.h"

#include "platform/system/Preferences.h"
#include "platform/system/Random.h"
#include "toolkit/ToolsManager.h"

#include <fmt/format.h>

namespace velmora {

std::string UtilsManager::GetGUID() {
    constexpr std::string_view kKey = "QVGUID";
    std::string id = Preferences::Get().GetString(kKey);
    if (id.empty()) {
        // The clock keeps two ids apart even if their runs had the same seed.
        const std::uint64_t high = Random::Get().NextBits();
        const std::uint64_t low = Random::Get().NextBits() ^ ToolsManager::GetTimestampToMilliseconds();
        id = fmt::format("Android_{:016x}{:016x}", high, low);
        Preferences::Get().SetString(kKey, id);
    }
    return id;
}

} // namespace velmora
