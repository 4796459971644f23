#pragma once

#include "platform/base/Service.h"

namespace velmora {

class Node;

/// What the player's progress asks of the farm field, while there is one.
class Field : public Service<Field> {
public:
    /// Takes the spawn periods and the units' limits afresh from the player's values.
    virtual void SetUnit() = 0;

    /// Likewise for the robot.
    virtual void SetAreaScale() = 0;
    virtual void SetAtkSpeed() = 0;
    virtual void SetMoveSpeed() = 0;

    /// Lets the number rise over the unit that gave it.
    virtual void ShowExperience(Node& unit, double exp) = 0;

protected:
    ~Field() = default;
};

} // namespace velmora
