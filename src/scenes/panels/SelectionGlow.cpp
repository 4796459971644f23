/*
 * Draws a glow that swells and shrinks around the node, and stars that circle it, all worked out
 * afresh from the clock.
 */
#include "scenes/panels/SelectionGlow.h"

#include "platform/render/Painter.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

namespace velmora {
namespace {

constexpr double kLapSeconds = 6;
// Has to be whole: the sine then ends a lap where it began, and nothing jumps when the lap wraps
// to 0.
constexpr int kBreathsPerLap = 5;
constexpr float kGlowReach = 21;
constexpr float kBreathDepth = 3;

constexpr int kStars = 5;
constexpr float kOrbit = 0.78f; ///< In widths of the node.
constexpr float kStarSize = 34;
constexpr float kTwinkle = 12;

} // namespace

void SelectionGlow::Draw(Painter& painter) const {
    const float lap = 2 * kPi * static_cast<float>(std::fmod(Clock::Get().GetTime() / kLapSeconds, 1));
    const Rect rect = GetNode().GetRect();
    // A negative inset enlarges the rectangle, here by 21 - 3 = 18 up to 21 + 3 = 24.
    painter.DrawSliced(*m_Glow, rect.Inset(-kGlowReach - kBreathDepth * std::sin(lap * kBreathsPerLap)));

    for (int star = 0; star < kStars; ++star) {
        const float lead = 2 * kPi * star / kStars;
        const Vec2 centre = Vec2{std::sin(lap + lead), std::cos(lap + lead)} * (rect.Size().x * kOrbit);
        const float size = kStarSize + kTwinkle * std::sin(lap * kBreathsPerLap + 2 * lead);
        painter.Draw(*m_Star, Rect::Around(centre, {size, size}));
    }
}

} // namespace velmora
