#include "scenes/panels/CardFlip.h"

#include "platform/render/Painter.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kTurnSeconds = 0.32f;

/// How far the card rises, and by what share it grows, while it stands on its edge.
constexpr float kLift = 24;
constexpr float kSwell = 0.08f;

} // namespace

void CardFlip::LateUpdate() {
    Node& face = GetNode().At("bg");
    m_Elapsed = face.IsActive() ? m_Elapsed + Clock::Get().GetDelta() : 0;
    face.SetOpacity(GetTurn() < 0.5f ? 0 : 1);
}

void CardFlip::Prepare(Painter& painter) const {
    const float angle = GetTurn() * kPi;
    const float height = std::sin(angle);
    painter.Enter(Transform::Of({0, kLift * height}, 0, {std::abs(std::cos(angle)), 1 + kSwell * height}));
}

float CardFlip::GetTurn() const {
    return std::clamp((m_Elapsed - m_Delay) / kTurnSeconds, 0.0f, 1.0f);
}

} // namespace velmora
