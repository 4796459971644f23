#pragma once

#include "platform/scene/Graphic.h"

namespace velmora {

/// Turns a card over when its face, the child "bg", is made active; the node's own picture is the back. Only the
/// drawing turns: the card is where it was, and can be tapped, all the while.
class CardFlip : public Graphic {
public:
    /// The cards of one draw wait for different times, and turn one after the other.
    explicit CardFlip(float delay) : m_Delay(delay) {}

    void Prepare(Painter& painter) const override;

private:
    void LateUpdate() override;

    /// From 0, face down, to 1.
    float GetTurn() const;

    float m_Delay;
    float m_Elapsed = 0;
};

} // namespace velmora
