/*
 * Keeps an ordered list of nodes and uses their active flags as the only record of which one is
 * shown.
 */
#include "core/field/Looks.h"

#include "platform/scene/Node.h"
#include "toolkit/text/Format.h"

#include <algorithm>

namespace velmora {

Looks::Looks(const Node& unit, std::string_view path, int count) {
    for (int number = 1; number <= count; ++number)
        m_Nodes.push_back(&unit.At(Format(path, number)));
}

void Looks::Show(int index) const {
    // An index outside the list matches no node and so hides them all.
    for (int i = 0; i < GetCount(); ++i)
        m_Nodes[i]->SetActive(i == index);
}

int Looks::GetShown() const {
    const auto shown = std::ranges::find_if(m_Nodes, &Node::IsActive);
    return shown != m_Nodes.end() ? static_cast<int>(shown - m_Nodes.begin()) : kNone;
}

} // namespace velmora
