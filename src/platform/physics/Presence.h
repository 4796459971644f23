#pragma once

#include "platform/physics/Physics.h"

namespace velmora {

/// From the space of `node` into that of `ancestor`, or into its own.
Transform TransformUpTo(const Node& node, const Node& ancestor);

/// A collider as the simulation knows it. It is made when the collider is first switched on and then kept, so that
/// switching allocates nothing.
class Presence {
public:
    /// One unbroken stay of a collider in the simulation. A queued contact counts only while both stays last.
    struct Stay {
        Presence* presence;
        unsigned number;

        bool Lasts() const { return presence->m_Stay == number && presence->m_Collider.IsLive(); }
    };

    explicit Presence(Collider& collider) : m_Collider(collider) {}
    virtual ~Presence() = default;

    virtual void Arrive() = 0;
    virtual void Move() {}
    void Leave();

    Collider& GetCollider() const { return m_Collider; }
    Stay GetStay() { return {this, m_Stay}; }

    /// Calls `event` on the enabled components of both nodes, each with the other's collider.
    static void Report(void (Component::*event)(Collider&), Presence& first, Presence& second);

private:
    virtual void Withdraw() = 0;

    Collider& m_Collider;
    unsigned m_Stay = 0;
};

} // namespace velmora
