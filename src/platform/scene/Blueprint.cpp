/*
 * Collects a description of a node and turns it into real nodes on demand. Name, layout and
 * children are stored as data, while position, tag, components and the like become steps, run in
 * the order they were added. Build applies the data first, then the children, then the steps, so a
 * step can count on finding the whole subtree below its node.
 */
#include "platform/scene/Blueprint.h"

namespace velmora {

Blueprint::Blueprint(std::string name, std::vector<Blueprint> children) : m_Name(std::move(name)) {
    for (Blueprint& child : children)
        Add(std::move(child));
}

// Children are built by the same method, so their own steps have all run before the first step of
// their parent.
std::unique_ptr<Node> Blueprint::Build(std::shared_ptr<const Blueprint> blueprint) {
    auto node = std::make_unique<Node>(blueprint->m_Name);
    node->m_Layout = blueprint->m_Layout;
    // A side that the layout leaves open starts at 0.
    node->m_Size = {node->m_Layout.width.value_or(0), node->m_Layout.height.value_or(0)};
    for (const auto& child : blueprint->m_Children)
        node->Attach(Build(child));
    for (const auto& step : blueprint->m_Steps)
        step(*node);
    // The node shares ownership of its blueprint from here on. The move comes last because the
    // loops above still read from it.
    node->m_Blueprint = std::move(blueprint);
    return node;
}

Blueprint& Blueprint::Add(Blueprint child) {
    // From here on the child is constant and shared by all copies of this blueprint.
    m_Children.push_back(std::make_shared<const Blueprint>(std::move(child)));
    return *this;
}

Blueprint& Blueprint::Then(std::function<void(Node&)> step) {
    m_Steps.push_back(std::move(step));
    return *this;
}

Blueprint& Blueprint::Tagged(std::string tag) {
    // The step keeps its own tag and does not move it out, since it runs again for each copy.
    return Then([tag](Node& node) { node.SetTag(tag); });
}

Blueprint& Blueprint::Hidden() {
    return Then([](Node& node) { node.SetActive(false); });
}

Blueprint& Blueprint::At(float x, float y) {
    return Then([x, y](Node& node) { node.SetAnchoredPosition({x, y}); });
}

Blueprint& Blueprint::Scaled(float scale) {
    return Then([scale](Node& node) { node.SetScale(scale); });
}

Blueprint& Blueprint::Rotated(float degrees) {
    return Then([degrees](Node& node) { node.SetRotation(degrees); });
}

// The name, like the layout settings below, is a plain field: it holds before any step runs,
// wherever it stands in the expression, and the last call wins.
Blueprint& Blueprint::Named(std::string name) {
    m_Name = std::move(name);
    return *this;
}

Blueprint& Blueprint::Width(float width) {
    m_Layout.width = width;
    return *this;
}

Blueprint& Blueprint::Height(float height) {
    m_Layout.height = height;
    return *this;
}

Blueprint& Blueprint::MinSize(float width, float height) {
    m_Layout.minSize = {width, height};
    return *this;
}

Blueprint& Blueprint::Aligned(Align horizontal, Align vertical) {
    m_Layout.horizontal = horizontal;
    m_Layout.vertical = vertical;
    return *this;
}

Blueprint& Blueprint::Margin(Insets margin) {
    m_Layout.margin = margin;
    return *this;
}

Blueprint& Blueprint::Grow(float share) {
    m_Layout.grow = share;
    return *this;
}

Blueprint& Blueprint::Floating() {
    m_Layout.floating = true;
    return *this;
}

Blueprint& Blueprint::Flowing(Flow flow, int columns) {
    m_Layout.flow = flow;
    m_Layout.columns = columns;
    return *this;
}

Blueprint& Blueprint::Padding(Insets padding) {
    m_Layout.padding = padding;
    return *this;
}

Blueprint& Blueprint::Gap(float gap) {
    m_Layout.gap = gap;
    return *this;
}

Blueprint& Blueprint::Justified(Align justify) {
    m_Layout.justify = justify;
    return *this;
}

Blueprint& Blueprint::AsViewport() {
    m_Layout.viewport = true;
    return *this;
}

} // namespace velmora
