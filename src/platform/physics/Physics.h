#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Body;
class Presence;
class Solids;
class Triggers;

/// Simulates the bodies and colliders under its node, in that node's space, once in each fixed step and after every
/// FixedUpdate. Contacts are queued during the step and delivered after it to the components on both colliders' nodes;
/// one whose collider was switched off in between is dropped. A listener may change anything.
class PhysicsWorld : public Component {
public:
    static constexpr float kStandardGravity = 9.81f;

    /// `gravity` is in the node's units a second squared, and is multiplied by each body's gravity scale.
    /// `unitsPerMetre` only tells the solver what size things are: 1 on the field, about 100 on a canvas.
    explicit PhysicsWorld(float unitsPerMetre = 1, float gravity = kStandardGravity);
    ~PhysicsWorld() override;

private:
    friend class Collider;
    friend class Rigidbody;

    /// Throws std::logic_error when the node is in no world.
    static PhysicsWorld& Around(const Node& node);

    void LateFixedUpdate() override;

    std::unique_ptr<Solids> m_Solids;
    std::unique_ptr<Triggers> m_Triggers;
};

enum class BodyType { Static, Kinematic, Dynamic };

/// Lets the simulation move its node, which is drawn smoothly between steps, and carries the solid colliders on and
/// under that node. Setting the node's position or rotation by hand puts the body there.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type);
    ~Rigidbody() override;

    /// A body that becomes static loses its speed.
    void SetType(BodyType type);
    BodyType GetType() const { return m_Type; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    float GetGravityScale() const { return m_GravityScale; }

    /// As of the last step, in the world's space.
    Vec2 GetPosition() const;
    Vec2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }

    /// Carries the body to `position` during the next step.
    void MovePosition(Vec2 position) { m_Goal = position; }

private:
    friend class Solids;

    struct Pose {
        Vec2 position;
        float rotation = 0;
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BeforeStep();
    void AfterStep();
    bool WasPlacedByHand() const;
    void Show(const Pose& pose);

    BodyType m_Type;
    float m_GravityScale = 1;
    Vec2 m_Velocity;
    float m_Spin = 0;
    std::optional<Vec2> m_Goal;

    PhysicsWorld* m_World = nullptr;
    std::shared_ptr<Body> m_Body;
    Pose m_Previous;
    Pose m_Current;
    std::optional<Pose> m_Shown; ///< What the node was last given, in its parent's space.
};

/// A shape that touches others. It follows its node's position, rotation and scale, with or without a Rigidbody.
/// Switching a trigger on reports all that it overlaps as entering, in the next step; switching either side off reports
/// leaving at once, also to components that are going to sleep with it. A target at rest costs nothing.
class Collider : public Component {
public:
    enum class Kind {
        Solid,  ///< Collides with other solids.
        Target, ///< A trigger that areas notice.
        Area    ///< A trigger that notices targets. Two areas, or two targets, never meet.
    };

    /// In the node's space: a circle about its centre when there are no corners.
    struct Outline {
        float radius = 0;
        std::vector<Vec2> corners;
    };

    ~Collider() override;

    Kind GetKind() const { return m_Kind; }
    const Outline& GetOutline() const { return m_Outline; }

    /// From 0 to 1; the bouncier of two solids decides. Counts at once, also for contacts that have begun.
    void SetBounciness(float bounciness) { m_Bounciness = bounciness; }
    float GetBounciness() const { return m_Bounciness; }
    void SetFriction(float friction) { m_Friction = friction; }
    float GetFriction() const { return m_Friction; }

protected:
    Collider(Kind kind, Outline outline);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Kind m_Kind;
    Outline m_Outline;
    float m_Bounciness = 0;
    float m_Friction = 0.4f;
    std::unique_ptr<Presence> m_Presence;
};

/// Stays round: it takes the larger of its node's two scales.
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
