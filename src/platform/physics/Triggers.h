#pragma once

#include "platform/physics/Presence.h"

namespace velmora {

/// Finds out which areas overlap which targets. It looks only at what has arrived or moved since the last step, and
/// keeps the targets in a tree of boxes, so a field full of resting crops costs nothing.
class Triggers {
public:
    explicit Triggers(float unitsPerMetre);
    ~Triggers();

    /// `space` is the world's node.
    std::unique_ptr<Presence> Admit(Collider& collider, const Node& space);

    /// Reports all that has left, then all that has entered.
    void Step();

private:
    class Trigger;
    class TargetTree;

    struct Contact {
        Presence::Stay area;
        Presence::Stay target;
    };

    void Examine(Trigger& trigger);
    void Queue(std::vector<Contact>& queue, Trigger& one, Trigger& other);
    void Deliver(std::vector<Contact>& queue, void (Trigger::*change)(Trigger&));

    float m_UnitsPerMetre;
    std::unique_ptr<TargetTree> m_Targets;
    std::vector<Trigger*> m_Areas;
    std::vector<Trigger*> m_Moved;
    std::vector<Contact> m_Leaving;
    std::vector<Contact> m_Entering;
};

} // namespace velmora
