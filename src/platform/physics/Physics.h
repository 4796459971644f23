#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

/// Simulates the bodies and colliders under its node, in that node's space, once in each fixed step and after every
/// FixedUpdate. Contacts are queued during the step and delivered after it to the components on both colliders' nodes;
/// one whose collider was switched off in between is dropped.
class PhysicsWorld : public Component {
public:
    /// Gravity is 9.81 of the node's units a second squared, times each body's gravity scale. `unitsPerMetre` only
    /// tells the solver what size things are: 1 on the field, about 100 on a canvas.
    explicit PhysicsWorld(float unitsPerMetre = 1);
};

enum class BodyType { Static, Kinematic, Dynamic };

/// Lets the simulation move its node, which is drawn smoothly between steps. Setting the node's position or rotation
/// by hand puts the body there.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type);

    void SetType(BodyType type);
    void SetGravityScale(float scale);

    /// As of the last step, in the world's space.
    Vec2 GetPosition() const;
    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 velocity);

    /// Carries the body to `position` during the next step.
    void MovePosition(Vec2 position);
};

/// A shape that touches others. It follows its node's position, rotation and scale, with or without a Rigidbody.
/// Switching a trigger on reports all that it overlaps as entering; switching either side off reports leaving.
class Collider : public Component {
public:
    enum class Kind {
        Solid,  ///< Collides with other solids.
        Target, ///< A trigger that areas notice.
        Area    ///< A trigger that notices targets. Two areas, or two targets, never meet.
    };

    /// From 0 to 1. Counts at once, also for contacts that have begun.
    void SetBounciness(float bounciness);
    void SetFriction(float friction);

protected:
    explicit Collider(Kind kind);
};

class CircleCollider : public Collider {
public:
    CircleCollider(Kind kind, float radius);
};

class BoxCollider : public Collider {
public:
    BoxCollider(Kind kind, Vec2 size);
};

class PolygonCollider : public Collider {
public:
    /// Convex, with three to eight corners.
    PolygonCollider(Kind kind, std::vector<Vec2> corners);
};

} // namespace velmora
