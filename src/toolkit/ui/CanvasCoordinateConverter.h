#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace velmora {

class Camera;
class Node;

/// Finds where a point of the world is seen on the canvas above `targetUI`. With no such canvas that is (0, 0). `depth`
/// is the point's place along the line of sight; the field lies at 0.
class CanvasCoordinateConverter {
public:
    /// (0, 0) for a point behind the camera.
    static Vec2 WorldToCanvas(Vec2 worldPos, const Node& targetUI, const Camera& worldCamera, float depth = 0);

    /// Stays `edgePadding` pixels inside the screen; a point behind the camera lands on that border.
    static Vec2 WorldToCanvasWithEdge(Vec2 worldPos, const Node& targetUI, const Camera& worldCamera, float edgePadding,
                                      float depth = 0);

    static std::vector<Vec2> WorldToCanvasBatch(const std::vector<Vec2>& worldPoints, const Node& targetUI,
                                                const Camera& worldCamera);
};

} // namespace velmora
