/*
 * Takes a world point through the camera to the screen, and from there into the local space of the
 * canvas above a node. The edge form steps in between the two and limits the point's offset from
 * the middle of the viewport. The batch form runs the plain one at depth 0 and keeps the order and
 * number of the points.
 */
#include "toolkit/ui/CanvasCoordinateConverter.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "toolkit/OutLog.h"

#include <algorithm>

namespace velmora {

Vec2 CanvasCoordinateConverter::WorldToCanvas(Vec2 worldPos, const Node& targetUI, const Camera& worldCamera,
                                              float depth) {
    const Canvas* canvas = targetUI.GetInParents<Canvas>();
    if (!canvas)
        OutLog::LogError("目标UI元素不在Canvas下");
    if (!canvas || worldCamera.DistanceTo(depth) < 0)
        return {};
    return Canvas::ScreenToLocal(canvas->GetNode(), worldCamera.WorldToScreenPoint(worldPos));
}

Vec2 CanvasCoordinateConverter::WorldToCanvasWithEdge(Vec2 worldPos, const Node& targetUI, const Camera& worldCamera,
                                                      float edgePadding, float depth) {
    const Canvas* canvas = targetUI.GetInParents<Canvas>();
    if (!canvas)
        return {};
    const Rect screen = Screen::Get().GetViewport();
    Vec2 offset = worldCamera.WorldToScreenPoint(worldPos) - screen.Centre();
    if (worldCamera.DistanceTo(depth) < 0) {
        // A point behind the camera may still project inside the screen, so it is pushed out by
        // the screen's whole diagonal and the clamp below brings it back to the border. A point at
        // the very centre has no direction and goes up.
        const Vec2 outwards = offset == Vec2{} ? Vec2{0, 1} : offset / offset.Length();
        offset = outwards * screen.Size().Length();
    }
    const auto within = [edgePadding](float distance, float side) {
        // A side of 1000 with a padding of 40 allows 460 either way. A padding of more than half
        // the side gives 0, as std::clamp needs its lower bound not to exceed the upper.
        const float reach = std::max(side / 2 - edgePadding, 0.0f);
        return std::clamp(distance, -reach, reach);
    };
    offset = {within(offset.x, screen.Size().x), within(offset.y, screen.Size().y)};
    return Canvas::ScreenToLocal(canvas->GetNode(), screen.Centre() + offset);
}

std::vector<Vec2> CanvasCoordinateConverter::WorldToCanvasBatch(const std::vector<Vec2>& worldPoints,
                                                                const Node& targetUI, const Camera& worldCamera) {
    std::vector<Vec2> points;
    for (const Vec2 point : worldPoints)
        points.push_back(WorldToCanvas(point, targetUI, worldCamera));
    return points;
}

} // namespace velmora
