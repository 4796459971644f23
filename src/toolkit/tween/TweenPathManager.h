#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace velmora {

class Node;

/// Sends scenery round a path for ever, ten seconds from each point to the next.
class TweenPathManager {
public:
    /// A path of fewer than three points is logged and refused.
    static void LoopMove(Node& object, const std::vector<Vec2>& points);

    static void InitBoat001(Node& object);

    /// There and back, with a turn in between.
    static void InitBoat002(Node& object);
};

} // namespace velmora
