/*
 * Steps through the amounts of a purchase button, labels them, and makes strings of zeros and
 * random colours, without keeping any state.
 */
#include "toolkit/GameFun.h"

#include "toolkit/Providers.h"
#include "toolkit/TextType.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {

// 100 gives 1000 and 1000 gives 99999, while MaxLv, −1 and other values start again at 1.
int GameFun::Hot(int hotNum) {
    switch (hotNum) {
    case 1:
    case 10:
    case 100: return hotNum * 10;
    case 1000: return MaxLv;
    default: return 1;
    }
}

std::string GameFun::GetHotNum(int hotNum) {
    const TextType label = hotNum == MaxLv ? TextType::Symbol6 : hotNum == -1 ? TextType::Symbol7 : TextType::Symbol5;
    return Format(DisplayTables::TextOrEmpty(label), ToolsManager::NumFormat(hotNum));
}

// Without the clamp a negative count would turn into a huge unsigned length.
std::string GameFun::GetZero(int num) {
    return std::string(std::max(num, 0), '0');
}

Color GameFun::RandomColor() {
    const auto channel = [] { return ToolsManager::GetRandom(0.0f, 1.0f); };
    return {channel(), channel(), channel()};
}

} // namespace velmora
