/*
 * Runs the Box2D world behind solid colliders and rigid bodies. In a step, the solids first bring
 * their bodies and fixtures in line with the nodes, the rigid bodies pass on their motion, the
 * solver advances, and the rigid bodies read the result back. Contacts that begin meanwhile are
 * queued as stays and reported last, when the solver is idle again and components may switch
 * colliders. Lengths are divided by m_UnitsPerMetre on their way into the fixtures.
 */
#include "platform/physics/Solids.h"

#include "platform/physics/Body.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// In metres a second: anything slower does not bounce.
constexpr float kBounceThreshold = 0.3f;

/// The solver cannot make a shape that is smaller than this share of its outline.
constexpr float kSmallestScale = 0.05f;

/// Turning a node blurs the last digits of its scale, which is no reason to build its shape anew.
bool AreAlike(const Transform& a, const Transform& b) {
    // The three differences are added up: two axes that are off by 0.0004 each give 0.0008 and
    // count as alike, while a shift of 0.002 alone does not.
    constexpr float kBlur = 1e-3f;
    return (a.xAxis - b.xAxis).Length() + (a.yAxis - b.yAxis).Length() + (a.origin - b.origin).Length() < kBlur;
}

Presence& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<Presence*>(fixture->GetUserData().pointer);
}

} // namespace

class Solids::Solver : public b2World, private b2ContactListener {
public:
    explicit Solver(float gravity) : b2World({0, -gravity}) {
        SetAllowSleeping(false);
        SetContactListener(this);
    }

    void Deliver() {
        // Box2D calls BeginContact while it steps, so the list does not grow as handlers switch
        // colliders. Stays are checked pair by pair, because an earlier handler may have ended
        // one.
        for (auto& [first, second] : m_Begun)
            if (first.Lasts() && second.Lasts())
                Presence::Report(&Component::OnCollisionEnter, *first.presence, *second.presence);
        m_Begun.clear();
    }

private:
    void BeginContact(b2Contact* contact) override {
        m_Begun.emplace_back(OwnerOf(contact->GetFixtureA()).GetStay(), OwnerOf(contact->GetFixtureB()).GetStay());
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = OwnerOf(contact->GetFixtureA()).GetCollider();
        const Collider& b = OwnerOf(contact->GetFixtureB()).GetCollider();
        // Attach gives the fixtures neither value, so both are set here before each solve, and a
        // changed collider takes effect at once. Box2D mixes bounciness by the larger value and
        // friction by the geometric mean: 0.25 and 1 give 0.5.
        contact->SetRestitution(b2MixRestitution(a.GetBounciness(), b.GetBounciness()));
        contact->SetFriction(b2MixFriction(a.GetFriction(), b.GetFriction()));
    }

    std::vector<std::pair<Presence::Stay, Presence::Stay>> m_Begun;
};

/// A solid collider's shape, on the body of the nearest rigid body or on a static one of its own.
class Solids::Solid : public Presence {
public:
    Solid(Solids& all, Collider& collider, const Node& space)
        : Presence(collider), m_All(all), m_Space(space), m_Carrier(collider.GetNode().GetInParents<Rigidbody>()) {}

    void Arrive() override { m_All.m_Solids.push_back(this); }

    // Asked in every step, since a canvas's layout moves nodes without telling.
    void Follow() {
        const Node& node = GetCollider().GetNode();
        // The carrier is looked up once, but its body comes and goes as it is switched on and off.
        // A carrier that was switched on again has a new body; the old one is still held here, so
        // its address cannot be reused and the comparison notices the change.
        const bool isCarried = m_Carrier && m_Carrier->m_Body;
        if (!m_Body || isCarried != m_IsCarried || (isCarried && m_Body != m_Carrier->m_Body)) {
            // The fixture has to go while m_Body still names the body that holds it.
            Detach();
            m_IsCarried = isCarried;
            m_Body = isCarried ? m_Carrier->m_Body : m_All.MakeBody();
        }

        const Node& bodyNode = isCarried ? m_Carrier->GetNode() : node;
        const Transform place = TransformUpTo(bodyNode, m_Space);
        if (!isCarried)
            m_Body->SetMotion({place.origin, RotationOf(place)});

        // The solver's bodies have a place and a rotation but no scale, so the scale of the body's
        // node goes into the shape: at scale 2, a collider 1 unit off the node sits 2 units off
        // the body.
        const Transform scale{{place.xAxis.Length(), 0}, {0, place.yAxis.Length()}};
        if (const Transform onBody = scale * TransformUpTo(node, bodyNode); !m_Fixture || !AreAlike(onBody, m_OnBody))
            Shape(onBody);
    }

private:
    void Withdraw() override {
        std::erase(m_All.m_Solids, this);
        Detach();
    }

    void Detach() {
        DropShape();
        m_Body.reset();
    }

    void DropShape() {
        if (m_Fixture)
            m_Body->GetSolverBody().DestroyFixture(std::exchange(m_Fixture, nullptr));
    }

    void Shape(const Transform& onBody) {
        DropShape();
        m_OnBody = onBody;
        const auto [least, most] = std::minmax({onBody.xAxis.Length(), onBody.yAxis.Length()});
        // Too flat a shape gets no fixture. m_Fixture then stays null, so Follow tries again in
        // every step until the scale has grown.
        if (least < kSmallestScale)
            return;

        const Collider::Outline& outline = GetCollider().GetOutline();
        const auto inMetres = [&](Vec2 point) {
            const Vec2 metres = onBody.Apply(point) / m_All.m_UnitsPerMetre;
            return b2Vec2{metres.x, metres.y};
        };
        if (outline.corners.empty()) {
            b2CircleShape circle;
            circle.m_p = inMetres({});
            // A circle stays round under uneven scale and takes the larger one: radius 3 at scales
            // 1 and 2 becomes 6 units.
            circle.m_radius = outline.radius * most / m_All.m_UnitsPerMetre;
            Attach(circle);
        } else {
            b2Vec2 corners[b2_maxPolygonVertices];
            std::ranges::transform(outline.corners, corners, inMetres);
            b2PolygonShape polygon;
            // Set builds the convex hull, so a dent in the outline is filled.
            polygon.Set(corners, static_cast<int32>(outline.corners.size()));
            Attach(polygon);
        }
    }

    void Attach(const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = 1;
        definition.restitutionThreshold = kBounceThreshold;
        // The cast to Presence* comes first because OwnerOf turns the number back into exactly
        // that type.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Presence*>(this));
        // CreateFixture copies the shape, so the caller's local one may go afterwards.
        m_Fixture = m_Body->GetSolverBody().CreateFixture(&definition);
    }

    Solids& m_All;
    const Node& m_Space;
    const Rigidbody* m_Carrier;
    bool m_IsCarried = false;
    std::shared_ptr<Body> m_Body;
    b2Fixture* m_Fixture = nullptr;
    Transform m_OnBody;
};

// Gravity comes in world units: 980 at 100 units per metre reaches the solver as 9.8, and a
// positive value pulls towards negative y.
Solids::Solids(float unitsPerMetre, float gravity)
    : m_UnitsPerMetre(unitsPerMetre), m_Solver(std::make_unique<Solver>(gravity / unitsPerMetre)) {}

// Defined here because deleting the Solver needs its full definition, which the header lacks.
Solids::~Solids() = default;

std::unique_ptr<Presence> Solids::Admit(Collider& collider, const Node& space) {
    return std::make_unique<Solid>(*this, collider, space);
}

std::shared_ptr<Body> Solids::Add(Rigidbody& rigidbody) {
    m_Rigidbodies.push_back(&rigidbody);
    return MakeBody();
}

void Solids::Remove(Rigidbody& rigidbody) {
    std::erase(m_Rigidbodies, &rigidbody);
}

std::shared_ptr<Body> Solids::MakeBody() {
    return std::make_shared<Body>(*m_Solver, m_UnitsPerMetre);
}

void Solids::Step() {
    for (Solid* solid : m_Solids)
        solid->Follow();
    for (Rigidbody* rigidbody : m_Rigidbodies)
        rigidbody->BeforeStep();
    m_Solver->Step(Clock::kFixedDelta, kVelocityIterations, kPositionIterations);
    for (Rigidbody* rigidbody : m_Rigidbodies)
        rigidbody->AfterStep();
    m_Solver->Deliver();
}

} // namespace velmora
