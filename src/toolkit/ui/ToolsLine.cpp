/*
 * Stretches a copy of a template between two nodes by centring it on their midpoint, turning it
 * and making it as long as their distance. Positions are read relative to each node's parent, so
 * both ends should lie directly under `parentObj`. The form with ids looks its ends up by name and
 * then renames the line.
 */
#include "toolkit/ui/ToolsLine.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace velmora {

Node* ToolsLine::CreateLine(const Node* obj1, const Node* obj2, const Node& lineObj, Node& parentObj) {
    constexpr float kWidth = 25;
    constexpr float kMinLength = 1;
    if (!obj1 || !obj2)
        return nullptr;
    const Vec2 start = obj1->GetPosition();
    const Vec2 end = obj2->GetPosition();

    Node& line = parentObj.InstantiateCopyOf(lineObj);
    line.SetName(obj1->GetName() + "_" + obj2->GetName());
    line.SetActive(true);
    line.SetPosition(GetBetweenPoint(start, end));
    line.SetRotation(-GetAngle(start, end));
    line.SetScale(1);
    // Two nodes in the same place still get a line of length 1.
    line.SetSize({kWidth, std::max((end - start).Length(), kMinLength)});
    line.MoveToFirst();
    return &line;
}

Node* ToolsLine::CreateLine(Node& parent, const Node& lineObj, int id, int id2, const std::string& name) {
    Node* line = CreateLine(parent.Find(std::to_string(id)), parent.Find(std::to_string(id2)), lineObj, parent);
    if (line)
        line->SetName(name);
    return line;
}

Vec2 ToolsLine::GetBetweenPoint(Vec2 start, Vec2 end) {
    return Lerp(start, end, 0.5f);
}

float ToolsLine::GetAngle(Vec2 start, Vec2 end) {
    constexpr Vec2 kDown{0, -1};
    if (start == end)
        return 0;
    // The arc tangent gives 0 to 180 degrees, and the sign of the cross product tells the side. A
    // line to the right has cross −1 and dot 0, so the angle is −90 and CreateLine turns its copy
    // by +90.
    const float cross = Cross(end - start, kDown);
    const float degrees = std::atan2(std::abs(cross), Dot(end - start, kDown)) / kRadiansPerDegree;
    return cross < 0 ? -degrees : degrees;
}

} // namespace velmora
