#pragma once

#include <string>
#include <vector>

namespace velmora {

class Node;

/// Children of a unit of which at most one is shown: the stages of a crop, the sizes of a sack. They count from 0.
class Looks {
public:
    static constexpr int kNone = -1;

    Looks() = default;
    explicit Looks(std::vector<Node*> nodes) : m_Nodes(std::move(nodes)) {}

    /// Those at `path`, with "{0}" standing for the numbers from 1 to `count`.
    Looks(const Node& unit, std::string_view path, int count);

    /// Hides the others; kNone hides all.
    void Show(int index) const;
    int GetShown() const;

    Node& operator[](int index) const { return *m_Nodes[index]; }
    int GetCount() const { return static_cast<int>(m_Nodes.size()); }

private:
    std::vector<Node*> m_Nodes;
};

} // namespace velmora
