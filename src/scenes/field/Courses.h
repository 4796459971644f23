#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

// How skills move from the cell that they were put on. These move the area itself.

/// Drives a machine to the farther end of its row, which it reaches as its time runs out. Turns its child "Look" that
/// way.
class RowCourse : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Vec2 m_Start;
    float m_GoalX = 0;
    float m_Age = 0;
};

/// Keeps only the row of its cell, so that a band as wide as the field covers all of it.
class AcrossTheField : public Component {
private:
    void OnEnable() override;
};

} // namespace velmora
