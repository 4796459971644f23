/*
 * Implements the damped spring, box and transform arithmetic that is too long for the header. The
 * scalar spring runs the vector one along x, and mapping a box relies on mapping its centre as a
 * point.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace velmora {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);

    // Chasing a goal that is never farther than this is what limits the speed.
    const float reach = maxSpeed * smoothTime;
    // With maxSpeed 10 and smoothTime 0.5 the reach is 5, so an offset of 20 is scaled by 0.25.
    Vec2 offset = current - target;
    if (const float distance = offset.Length(); distance > reach)
        offset = offset * (reach / distance);

    const Vec2 pull = (velocity + offset * omega) * deltaTime;
    const Vec2 next = current - offset + (offset + pull) * decay;
    velocity = (velocity - pull * omega) * decay;

    // A positive product means the step went past the target: from 0 towards 10, a next of 10.5
    // gives 10 * 0.5. The spring then lands on the target and rests.
    if (Dot(target - current, next - target) <= 0)
        return next;
    velocity = {};
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec2 state{velocity, 0};
    const Vec2 next = SmoothDamp({current, 0}, {target, 0}, state, smoothTime, INFINITY, deltaTime);
    velocity = state.x;
    return next.x;
}

Rect Rect::Union(const Rect& other) const {
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

// Boxes that do not meet give a min beyond the max, which IsEmpty reports as empty.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the extents whatever the turn: a 4 by 2 box turned 90 degrees becomes
    // 2 by 4.
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                               std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Transform Transform::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0)
        return {};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still zero here, so Apply only scales and turns. Scale 2 with origin
    // 6 gives -3.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

} // namespace velmora
