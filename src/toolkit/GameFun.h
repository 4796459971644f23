#pragma once

#include "platform/base/Color.h"

#include <string>

namespace velmora {

/// The steps of a "buy how many" button, and two odds and ends.
class GameFun {
public:
    static constexpr int MaxLv = 99999;

    /// The step after `hotNum` in the round 1, 10, 100, 1000, MaxLv.
    static int Hot(int hotNum);

    /// A step's label; −1 is the step that buys by itself.
    static std::string GetHotNum(int hotNum);

    /// That many zeros.
    static std::string GetZero(int num);
    static Color RandomColor();
};

} // namespace velmora
