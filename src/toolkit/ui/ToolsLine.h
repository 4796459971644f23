#pragma once

#include "platform/base/Geometry.h"

#include <string>

namespace velmora {

class Node;

/// Draws the connectors between the nodes of a tree.
class ToolsLine {
public:
    /// A copy of `lineObj`, named "obj1_obj2", that runs from one node to the other behind the other children of
    /// `parentObj`. Null when one of the two is missing.
    static Node* CreateLine(const Node* obj1, const Node* obj2, const Node& lineObj, Node& parentObj);

    /// Between the children of `parent` that are named by the two ids.
    static Node* CreateLine(Node& parent, const Node& lineObj, int id, int id2, const std::string& name);

    static Vec2 GetBetweenPoint(Vec2 start, Vec2 end);

    /// In degrees, anticlockwise from the line's direction to straight down; 0 for a line of no length.
    static float GetAngle(Vec2 start, Vec2 end);
};

} // namespace velmora
