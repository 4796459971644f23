#pragma once

#include "platform/physics/Presence.h"

namespace velmora {

/// Moves the bodies and lets the solid colliders bounce off each other. The solver is told of every change just before
/// a step, so nothing that the game does can reach it in the middle of one.
class Solids {
public:
    Solids(float unitsPerMetre, float gravity);
    ~Solids();

    /// `space` is the world's node.
    std::unique_ptr<Presence> Admit(Collider& collider, const Node& space);

    /// The body lasts until the rigid body and the colliders that it carries have let go of it.
    std::shared_ptr<Body> Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    void Step();

private:
    class Solid;
    class Solver;

    std::shared_ptr<Body> MakeBody();

    float m_UnitsPerMetre;
    std::unique_ptr<Solver> m_Solver;
    std::vector<Rigidbody*> m_Rigidbodies;
    std::vector<Solid*> m_Solids;
};

} // namespace velmora
