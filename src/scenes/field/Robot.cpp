/*
 * Builds the robot that the player steers, and the marker for a touch. The root "Player" carries
 * the kinematic body and UnitPlayerControl. Its child "Area" has the collider, the attack control
 * and the charging ring, and its child "Body" has the animated picture. The root hands its control
 * pointers to all of these.
 */
#include "core/field/AtkControl.h"
#include "core/field/UnitPlayerControl.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "scenes/field/Life.h"
#include "scenes/field/Pieces.h"
#include "scenes/field/Templates.h"
#include "scenes/kit/Theme.h"
#include "toolkit/behaviours/Optimizers.h"
#include "toolkit/text/Format.h"

namespace velmora {

namespace field {
namespace {

constexpr float kRobotZoom = 1.15f;
constexpr float kIdleFramesPerSecond = 2;
constexpr float kWalkFramesPerSecond = 9;

std::vector<const Sprite*> Frames(std::string_view name, int count) {
    std::vector<const Sprite*> frames;
    // Frames count from 1: "Idle" with 2 frames gives "Robot/Idle1" and "Robot/Idle2".
    for (int frame = 1; frame <= count; ++frame)
        frames.push_back(Art(Format("Robot/{0}{1}", name, frame)));
    return frames;
}

Animator::Clip Walk(std::string_view name, UnitPlayerControl::Direction direction) {
    // The last value is true just for the left, which shares the "Side" frames with the right and
    // needs them mirrored.
    return {Frames(name, 4),
            kWalkFramesPerSecond,
            {{"IsMoving", 1}, {"Direction", direction}},
            direction == UnitPlayerControl::kLeft};
}

Blueprint Body() {
    // Only the idle clip has no conditions, so it alone does not depend on "IsMoving" or
    // "Direction".
    const std::vector<Animator::Clip> clips{Walk("Down", UnitPlayerControl::kDown),
                                            Walk("Up", UnitPlayerControl::kUp),
                                            Walk("Side", UnitPlayerControl::kRight),
                                            Walk("Side", UnitPlayerControl::kLeft),
                                            {Frames("Idle", 2), kIdleFramesPerSecond}};
    return Figure("Body", "Robot/Idle1", kRobot, kRobotZoom, 0.2f).With<Animator>(clips).With<AnimatorOptimizer>();
}

/// A ring grows from the middle as the area charges, and the area flashes as that reaches the edge.
Blueprint Area() {
    // The end size is a width, 2 * 2 = 4, so the ring stops at the edge of "Reach". Its duration
    // is the fixed delay of the attack cycle, so the two change together.
    const ParticleEffect charge{.sprite = Art("Robot/Pulse"),
                                .layer = kAreas,
                                .duration = kRobotCycleDelay,
                                .startSize = 0,
                                .endSize = 2 * kRobotRadius,
                                .startColor = Color{}.WithAlpha(0.3f),
                                .endColor = {}};
    // "Reach" is always visible. "Flash" idles at opacity 0, lights up while this node's collider
    // is open, and fades within 0.25 seconds.
    return Blueprint("Area", {Disc("Reach", "Robot/Area", kAreas, kRobotRadius),
                              Disc("Flash", "Robot/Flash", kAreas, kRobotRadius).With<AreaGlow>(0, 0.25f)})
        .With<CircleCollider>(Collider::Kind::Area, kRobotRadius)
        .With<AtkControl>()
        .With<ParticleSystem>(charge);
}

} // namespace

Blueprint Robot() {
    return Blueprint("Player", {Area(), Body()}).At(kGridCentre).Then([](Node& node) {
        auto& body = node.Add<Rigidbody>(BodyType::Kinematic);
        auto& robot = node.Add<UnitPlayerControl>();
        robot.m_rb = &body;
        robot.m_Animator = &node.At<Animator>("Body");
        // These three lead to the same node, as its attack control, its particle system and the
        // node itself.
        robot.m_AtkControl = &node.At<AtkControl>("Area");
        robot.m_AreaEffect = &node.At("Area");
        robot.m_ParticleSystem = &node.At<ParticleSystem>("Area");
    });
}

Blueprint TouchMarker() {
    // Ripple puts its sprite on kAreas, below units and robot, so the layer is raised to keep the
    // marker in sight.
    ParticleEffect marker = Ripple("Robot/Touch", 0.8f, 1.7f, 0.55f);
    marker.layer = kEffects;
    return Blueprint("FX_SoftStar").With<ParticleSystem>(marker);
}

} // namespace field

} // namespace velmora
