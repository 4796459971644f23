/*
 * Serves both kinds of collider with the place of a node relative to an ancestor and the delivery
 * of contact events.
 */
#include "platform/physics/Presence.h"

#include "platform/scene/Node.h"

namespace velmora {
namespace {

// By index, since a listener may add components.
void Tell(const Node& node, void (Component::*event)(Collider&), Collider& other) {
    for (std::size_t i = 0; i < node.GetComponents().size(); ++i)
        if (Component& component = *node.GetComponents()[i]; component.IsEnabled())
            (component.*event)(other);
}

} // namespace

// `ancestor` must be the node itself or above it, or the climb runs past the root. For C in B in
// A, up to A, the result is B * C.
Transform TransformUpTo(const Node& node, const Node& ancestor) {
    return &node == &ancestor ? Transform{} : TransformUpTo(*node.GetParent(), ancestor) * node.GetLocalTransform();
}

void Presence::Leave() {
    // Counted before Withdraw, so whatever that sets off already sees the new number.
    ++m_Stay;
    Withdraw();
}

void Presence::Report(void (Component::*event)(Collider&), Presence& first, Presence& second) {
    Tell(first.m_Collider.GetNode(), event, second.m_Collider);
    Tell(second.m_Collider.GetNode(), event, first.m_Collider);
}

} // namespace velmora
