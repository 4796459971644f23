/*
 * Owns one Box2D body and converts at its border: lengths are divided by the units per metre on
 * the way in and multiplied on the way out, and degrees become radians. At 100 units per metre, a
 * position of 250 is 2.5 to the solver.
 */
#include "platform/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

namespace velmora {

Body::Body(b2World& solver, float unitsPerMetre) : m_UnitsPerMetre(unitsPerMetre) {
    const b2BodyDef definition;
    m_Body = solver.CreateBody(&definition);
}

Body::~Body() {
    m_Body->GetWorld()->DestroyBody(m_Body);
}

void Body::SetType(BodyType type, float gravityScale) {
    // Indexed by BodyType, so the order must follow that enum.
    constexpr b2BodyType kTypes[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    m_Body->SetType(kTypes[static_cast<int>(type)]);
    m_Body->SetGravityScale(gravityScale);
}

Body::Motion Body::GetMotion() const {
    const auto units = [this](b2Vec2 metres) { return Vec2{metres.x, metres.y} * m_UnitsPerMetre; };
    return {units(m_Body->GetPosition()), m_Body->GetAngle() / kRadiansPerDegree, units(m_Body->GetLinearVelocity()),
            m_Body->GetAngularVelocity() / kRadiansPerDegree};
}

void Body::SetMotion(const Motion& motion) {
    const auto metres = [this](Vec2 units) { return b2Vec2{units.x / m_UnitsPerMetre, units.y / m_UnitsPerMetre}; };
    // SetTransform updates the body's fixtures in the solver's collision search, so a pose passed
    // back just as GetMotion gave it is left alone.
    if (const Motion now = GetMotion(); motion.position != now.position || motion.rotation != now.rotation)
        m_Body->SetTransform(metres(motion.position), motion.rotation * kRadiansPerDegree);
    m_Body->SetLinearVelocity(metres(motion.velocity));
    m_Body->SetAngularVelocity(motion.spin * kRadiansPerDegree);
}

float RotationOf(const Transform& transform) {
    // An x axis of (0, 1) gives 90.
    return std::atan2(transform.xAxis.y, transform.xAxis.x) / kRadiansPerDegree;
}

} // namespace velmora
