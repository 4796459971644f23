/*
 * Keeps a node and its body in the solver in agreement around every fixed step. BeforeStep hands
 * the body its type, place and speed, AfterStep reads the result back and shows it, and Update
 * shows a blend of the last two poses in between. m_Shown holds the local pose that was last
 * written to or taken from the node; a node that differs from it was moved by other code, and that
 * place then wins over the simulated one.
 */
#include "platform/physics/Body.h"
#include "platform/physics/Solids.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

namespace velmora {

Rigidbody::Rigidbody(BodyType type) : m_Type(type) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetType(BodyType type) {
    m_Type = type;
    if (type == BodyType::Static) {
        m_Velocity = {};
        m_Spin = 0;
        m_Previous = m_Current;
    }
}

Vec2 Rigidbody::GetPosition() const {
    return WasPlacedByHand() ? TransformUpTo(GetNode(), PhysicsWorld::Around(GetNode()).GetNode()).origin
                             : m_Current.position;
}

void Rigidbody::OnEnable() {
    m_World = &PhysicsWorld::Around(GetNode());
    m_Body = m_World->m_Solids->Add(*this);
    // An empty m_Shown equals no pose, so the next BeforeStep starts from where the node stands.
    m_Shown.reset();
}

void Rigidbody::OnDisable() {
    if (m_World)
        m_World->m_Solids->Remove(*this);
    m_Body.reset();
}

void Rigidbody::Update() {
    if (m_Previous == m_Current || WasPlacedByHand())
        return;
    const float t = Clock::Get().GetStepFraction();
    Show({Lerp(m_Previous.position, m_Current.position, t), Lerp(m_Previous.rotation, m_Current.rotation, t)});
}

void Rigidbody::BeforeStep() {
    const Node& node = GetNode();
    if (WasPlacedByHand() || m_Type == BodyType::Static) {
        const Transform place = TransformUpTo(node, m_World->GetNode());
        // Both poses jump together, or Update would sweep the node from its old place to the new
        // one.
        m_Previous = m_Current = {place.origin, RotationOf(place)};
        m_Shown = {node.GetPosition(), node.GetRotation()};
    }
    const Vec2 velocity = m_Goal ? (*m_Goal - m_Current.position) / Clock::kFixedDelta : m_Velocity;
    m_Body->SetType(m_Type, m_GravityScale);
    m_Body->SetMotion({m_Current.position, m_Current.rotation, velocity, m_Spin});
}

void Rigidbody::AfterStep() {
    // A goal lasts for one step, and the speed that reached it is dropped below.
    const bool wasCarried = std::exchange(m_Goal, std::nullopt).has_value();
    if (m_Type == BodyType::Static)
        return;
    const Body::Motion motion = m_Body->GetMotion();
    m_Velocity = wasCarried ? Vec2{} : motion.velocity;
    m_Spin = motion.spin;

    // A body that has just come to rest is shown once more: Update skips equal poses and would
    // leave the node at a blend.
    const bool wasResting = m_Previous == m_Current;
    m_Previous = std::exchange(m_Current, {motion.position, motion.rotation});
    if (!wasResting || m_Previous != m_Current)
        Show(m_Current);
}

bool Rigidbody::WasPlacedByHand() const {
    return m_Shown != Pose{GetNode().GetPosition(), GetNode().GetRotation()};
}

void Rigidbody::Show(const Pose& pose) {
    Node& node = GetNode();
    const Transform parent = TransformUpTo(*node.GetParent(), m_World->GetNode());
    node.SetPosition(parent.Inverse().Apply(pose.position));
    node.SetRotation(pose.rotation - RotationOf(parent));
    // Read back from the node, since WasPlacedByHand compares exactly.
    m_Shown = {node.GetPosition(), node.GetRotation()};
}

} // namespace velmora
