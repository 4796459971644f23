/*
 * Tracks overlaps between areas and targets, and reports when they begin and end. A step first
 * refreshes the shapes of all that moved, then compares each of these with its present partners
 * and with possible new ones, and queues the differences. The queues are delivered after that, so
 * handlers cannot disturb the lists while they are being searched. A touch is recorded in the
 * m_Touching of both sides, and the two entries must change together.
 */
#include "platform/physics/Triggers.h"

#include "platform/scene/Node.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>

namespace velmora {

class Triggers::TargetTree : public b2DynamicTree {
public:
    // The tree keeps its boxes slightly widened, so `visit` also gets targets that are merely
    // close and has to test for itself. Returning true goes on with the search.
    template <class Visit>
    void ForEachNear(const b2AABB& box, Visit visit) const {
        struct {
            const TargetTree& tree;
            Visit& visit;
            bool QueryCallback(int32 proxy) {
                visit(*static_cast<Trigger*>(tree.GetUserData(proxy)));
                return true;
            }
        } callback{*this, visit};
        Query(&callback, box);
    }
};

/// An area or a target: its shape in the world's space, in metres, and those of the other kind that it touches.
class Triggers::Trigger : public Presence {
public:
    Trigger(Triggers& all, Collider& collider, const Node& space) : Presence(collider), m_All(all), m_Space(space) {
        collider.GetNode().WatchMoves();
        m_Touching.reserve(kUsualTouches);
    }

    bool IsArea() const { return GetCollider().GetKind() == Collider::Kind::Area; }
    const b2AABB& GetBox() const { return m_Box; }
    const std::vector<Trigger*>& GetTouching() const { return m_Touching; }

    void Arrive() override {
        if (IsArea())
            m_All.m_Areas.push_back(this);
        Move();
    }

    void Move() override {
        // The flag keeps a trigger from entering m_Moved twice, however often its node moves
        // between steps.
        if (!std::exchange(m_HasMoved, true))
            m_All.m_Moved.push_back(this);
    }

    /// Takes the shape to where the node now is.
    void Follow() {
        m_HasMoved = false;
        Shape(TransformUpTo(GetCollider().GetNode(), m_Space));
        if (IsArea())
            return;
        if (m_Proxy == b2_nullNode)
            m_Proxy = m_All.m_Targets->CreateProxy(m_Box, this);
        else
            m_All.m_Targets->MoveProxy(m_Proxy, m_Box, b2Vec2_zero);
    }

    bool Overlaps(const Trigger& other) const {
        if (!b2TestOverlap(m_Box, other.m_Box))
            return false;
        b2DistanceInput input;
        // The points are already in world space, hence the identity transforms below. With
        // useRadii the radii are taken off the distance, down to 0: circles of radius 1 whose
        // centres are 1.5 apart give 0 and touch, at 2.5 they give 0.5 and do not.
        input.proxyA.Set(m_Points, m_PointCount, m_Radius);
        input.proxyB.Set(other.m_Points, other.m_PointCount, other.m_Radius);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        // b2Distance reads the cache's count, so it must start at zero.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance < kTouchingDistance;
    }

    // A target touches few areas, so its list is the quicker to search.
    bool Touches(const Trigger& other) const {
        // An area passes the question to the other side, which has to be a target, or the calls
        // would not end.
        return IsArea() ? other.Touches(*this) : std::ranges::find(m_Touching, &other) != m_Touching.end();
    }

    void Meet(Trigger& other) {
        if (Touches(other))
            return;
        // Both lists are complete before the report, because a handler may switch a collider off
        // at once, and Withdraw then finds its partners through them.
        m_Touching.push_back(&other);
        other.m_Touching.push_back(this);
        Report(&Component::OnTriggerEnter, *this, other);
    }

    void Part(Trigger& other) {
        // Nothing erased means that the touch has already ended, so its exit is not reported
        // again.
        if (std::erase(m_Touching, &other) == 0)
            return;
        std::erase(other.m_Touching, this);
        Report(&Component::OnTriggerExit, *this, other);
    }

private:
    static constexpr std::size_t kUsualTouches = 8;
    static constexpr float kTouchingDistance = 1e-5f;

    void Withdraw() override {
        if (std::exchange(m_HasMoved, false))
            std::erase(m_All.m_Moved, this);
        if (IsArea())
            std::erase(m_All.m_Areas, this);
        else if (m_Proxy != b2_nullNode)
            m_All.m_Targets->DestroyProxy(std::exchange(m_Proxy, b2_nullNode));
        // Leaving ends the touches at once rather than in the next step. The last partner is
        // fetched anew each time, since the handlers that Part calls may shorten the list
        // themselves.
        while (!m_Touching.empty())
            Part(*m_Touching.back());
    }

    // A circle is one point with a radius.
    void Shape(const Transform& place) {
        const Collider::Outline& outline = GetCollider().GetOutline();
        const float metres = 1 / m_All.m_UnitsPerMetre;
        m_Radius = outline.radius * std::max(place.xAxis.Length(), place.yAxis.Length()) * metres;
        m_PointCount = std::max(static_cast<int>(outline.corners.size()), 1);
        for (int i = 0; i < m_PointCount; ++i) {
            const Vec2 point = place.Apply(outline.corners.empty() ? Vec2{} : outline.corners[i]) * metres;
            m_Points[i] = {point.x, point.y};
            const b2Vec2 reach{m_Radius, m_Radius};
            const b2AABB around{m_Points[i] - reach, m_Points[i] + reach};
            // The first point replaces the old box, which would otherwise keep growing over
            // earlier places. A circle of radius 0.5 at (2, 3) gives (1.5, 2.5) to (2.5, 3.5).
            m_Box.Combine(i == 0 ? around : m_Box, around);
        }
    }

    Triggers& m_All;
    const Node& m_Space;
    b2Vec2 m_Points[b2_maxPolygonVertices];
    int m_PointCount = 0;
    float m_Radius = 0;
    b2AABB m_Box{};
    int32 m_Proxy = b2_nullNode;
    bool m_HasMoved = false;
    std::vector<Trigger*> m_Touching;
};

Triggers::Triggers(float unitsPerMetre) : m_UnitsPerMetre(unitsPerMetre), m_Targets(std::make_unique<TargetTree>()) {}

Triggers::~Triggers() = default;

std::unique_ptr<Presence> Triggers::Admit(Collider& collider, const Node& space) {
    return std::make_unique<Trigger>(*this, collider, space);
}

void Triggers::Step() {
    // Every shape must be in place before the first comparison, or two that moved together would
    // be measured with one still at its old place.
    for (Trigger* trigger : m_Moved)
        trigger->Follow();
    for (Trigger* trigger : m_Moved)
        Examine(*trigger);
    // Cleared before the handlers run, so that what they move is queued for the next step.
    m_Moved.clear();

    Deliver(m_Leaving, &Trigger::Part);
    Deliver(m_Entering, &Trigger::Meet);
}

// When both sides have moved a contact is queued twice, and the second finds nothing left to change.
void Triggers::Examine(Trigger& trigger) {
    // This loop may walk the live list because contacts are merely queued here; Part would erase
    // from it.
    for (Trigger* other : trigger.GetTouching())
        if (!trigger.Overlaps(*other))
            Queue(m_Leaving, trigger, *other);

    const auto consider = [&](Trigger& other) {
        if (!trigger.Touches(other) && trigger.Overlaps(other))
            Queue(m_Entering, trigger, other);
    };
    if (trigger.IsArea())
        m_Targets->ForEachNear(trigger.GetBox(), consider);
    else
        for (Trigger* area : m_Areas)
            consider(*area);
}

void Triggers::Queue(std::vector<Contact>& queue, Trigger& one, Trigger& other) {
    // The area goes first whichever side moved, since Deliver calls `change` on the area.
    queue.push_back(one.IsArea() ? Contact{one.GetStay(), other.GetStay()} : Contact{other.GetStay(), one.GetStay()});
}

void Triggers::Deliver(std::vector<Contact>& queue, void (Trigger::*change)(Trigger&)) {
    for (const auto& [area, target] : queue)
        if (area.Lasts() && target.Lasts())
            (static_cast<Trigger*>(area.presence)->*change)(*static_cast<Trigger*>(target.presence));
    queue.clear();
}

} // namespace velmora
