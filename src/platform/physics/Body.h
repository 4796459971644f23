#pragma once

#include "platform/physics/Physics.h"

class b2Body;
class b2World;

namespace velmora {

/// One body of the solver, spoken to in the world's units and degrees. It must not outlive the solver.
class Body {
public:
    struct Motion {
        Vec2 position;
        float rotation = 0;
        Vec2 velocity;
        float spin = 0;
    };

    Body(b2World& solver, float unitsPerMetre);
    Body(const Body&) = delete;
    ~Body();

    void SetType(BodyType type, float gravityScale);
    Motion GetMotion() const;
    void SetMotion(const Motion& motion);

    b2Body& GetSolverBody() const { return *m_Body; }

private:
    b2Body* m_Body;
    float m_UnitsPerMetre;
};

/// The angle, in degrees, by which a transform turns.
float RotationOf(const Transform& transform);

} // namespace velmora
