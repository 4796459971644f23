/*
 * Sorts colliders into two simulations, one for solids and one for triggers, and steps both once
 * in each fixed step, solids first. A collider joins the nearest world above it when first enabled
 * and gets a Presence there, through which it later arrives, moves and leaves.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Solids.h"
#include "platform/physics/Triggers.h"
#include "platform/scene/Node.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr std::size_t kMinCorners = 3;
constexpr std::size_t kMaxCorners = 8;

// Goes around the centre in order: a size of (4, 2) gives (-2, -1), (2, -1), (2, 1), (-2, 1).
std::vector<Vec2> CornersOf(Vec2 size) {
    const Vec2 half = size / 2;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

} // namespace

PhysicsWorld::PhysicsWorld(float unitsPerMetre, float gravity)
    : m_Solids(std::make_unique<Solids>(unitsPerMetre, gravity)),
      m_Triggers(std::make_unique<Triggers>(unitsPerMetre)) {}

// Defined here because the unique pointers need the full types of Solids and Triggers to delete
// them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Around(const Node& node) {
    PhysicsWorld* world = node.GetInParents<PhysicsWorld>();
    if (!world)
        throw std::logic_error("The node " + node.GetPath() + " is in no physics world");
    return *world;
}

void PhysicsWorld::LateFixedUpdate() {
    m_Solids->Step();
    m_Triggers->Step();
}

Collider::Collider(Kind kind, Outline outline) : m_Kind(kind), m_Outline(std::move(outline)) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    // Admitted once: switching off keeps the Presence, so switching on again only calls Arrive.
    if (!m_Presence) {
        const PhysicsWorld& world = PhysicsWorld::Around(GetNode());
        m_Presence = m_Kind == Kind::Solid ? world.m_Solids->Admit(*this, world.GetNode())
                                           : world.m_Triggers->Admit(*this, world.GetNode());
    }
    m_Presence->Arrive();
}

void Collider::OnDisable() {
    if (m_Presence)
        m_Presence->Leave();
}

void Collider::OnMoved() {
    if (IsLive())
        m_Presence->Move();
}

CircleCollider::CircleCollider(Kind kind, float radius) : Collider(kind, {.radius = radius}) {}

BoxCollider::BoxCollider(Kind kind, Vec2 size) : Collider(kind, {.corners = CornersOf(size)}) {}

PolygonCollider::PolygonCollider(Kind kind, std::vector<Vec2> corners)
    : Collider(kind, {.corners = std::move(corners)}) {
    // Counts the stored outline, since `corners` has been moved from by now.
    if (const std::size_t count = GetOutline().corners.size(); count < kMinCorners || count > kMaxCorners)
        throw std::invalid_argument("A polygon collider has three to eight corners");
}

} // namespace velmora
