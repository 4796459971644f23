#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

class Animator;
class AtkControl;
class Camera;
class ParticleSystem;
class Rigidbody;

/// The harvest robot. It glides to where the player last touched the field, and once in each attack cycle hits all
/// that stands in its area.
class UnitPlayerControl : public Component {
public:
    /// The values of the animator's "Direction".
    enum Direction { kDown, kUp, kRight, kLeft };

    /// How long the area stays open in each cycle.
    static constexpr float kHitSeconds = 0.1f;

    /// Each takes its figure afresh from the player's values.
    void SetAtkSpeed();
    void SetMoveSpeed();
    void SetAreaScale();

    float GetMoveSpeed() const { return m_MoveSpeed; }

    /// Only whole units count, so the robot faces the player on short walks.
    static int GetDirection(Vec2 start, Vec2 end);

    // Set in the scene.
    Rigidbody* m_rb = nullptr;
    Animator* m_Animator = nullptr;
    AtkControl* m_AtkControl = nullptr;         ///< On the node of the area's circle.
    Node* m_AreaEffect = nullptr;               ///< Its scale is the area.
    ParticleSystem* m_ParticleSystem = nullptr; ///< One cycle is its duration plus its start lifetime.

private:
    void Awake() override;
    void Start() override;
    void Update() override { HandleInput(); }
    void FixedUpdate() override;

    void HandleInput();
    void MoveToTargetPhysics();
    void Animate(bool moving, int direction);
    void ApplyArea(float scale);

    Routine PlayAndWait();
    Routine TalentValWait();

    float m_MoveSpeed = 3;
    Vec2 m_AreaScale;
    Collider* m_CircleArea = nullptr;
    RoutineHandle m_Routine; ///< The running area boost.

    Camera* mainCamera = nullptr;
    Vec2 velocity;
    Vec2 targetPosition;
    bool isMoving = false;
};

} // namespace velmora
