#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace velmora {

/// A template of a node and its children, from which any number of copies can be made. It is written as one
/// expression: `Blueprint("Chest", {Lid(), Box()}).With<BoxCollider>(size).Tagged("Monster").Hidden()`.
class Blueprint {
public:
    explicit Blueprint(std::string name, std::vector<Blueprint> children = {});

    const std::string& GetName() const { return m_Name; }

    Blueprint& Add(Blueprint child);

    /// Gives each copy a component, constructed from copies of the arguments.
    template <class T, class... Args>
    Blueprint& With(Args... args) {
        return Then([args...](Node& node) { node.Add<T>(args...); });
    }

    /// Runs on each copy, after the steps before it and with its children built, but before anything wakes. This is
    /// where a component is given the nodes that it works on.
    Blueprint& Then(std::function<void(Node&)> step);

    Blueprint& Named(std::string name);
    Blueprint& Tagged(std::string tag);
    Blueprint& Hidden();

    /// The anchored position; y points up.
    Blueprint& At(float x, float y);
    Blueprint& At(Vec2 position) { return At(position.x, position.y); }
    Blueprint& Scaled(float scale);
    Blueprint& Rotated(float degrees);

    // On a canvas: see LayoutBox.

    Blueprint& Size(float width, float height) { return Width(width).Height(height); }
    Blueprint& Size(float side) { return Size(side, side); }
    Blueprint& Width(float width);
    Blueprint& Height(float height);
    Blueprint& MinSize(float width, float height);
    Blueprint& Aligned(Align horizontal, Align vertical);
    Blueprint& Fill() { return Aligned(Align::Stretch, Align::Stretch); }
    Blueprint& Margin(Insets margin);
    Blueprint& Grow(float share = 1);
    Blueprint& Floating();
    Blueprint& Flowing(Flow flow, int columns = 1);
    Blueprint& Padding(Insets padding);
    Blueprint& Gap(float gap);
    Blueprint& Justified(Align justify);
    Blueprint& AsViewport();

private:
    friend class Node;
    friend class Stage;

    /// Detached and asleep.
    static std::unique_ptr<Node> Build(std::shared_ptr<const Blueprint> blueprint);

    std::string m_Name;
    LayoutBox m_Layout;
    std::vector<std::shared_ptr<const Blueprint>> m_Children;
    std::vector<std::function<void(Node&)>> m_Steps;
};

} // namespace velmora
