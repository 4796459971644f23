/*
 * Adds each frame's capped and scaled delta to game time and to a store from which TakeFixedStep
 * draws one physics step at a time, while real time takes the uncapped length. At scale 1, a frame
 * of 0.05 s on an empty store gives two steps and leaves about 0.01, a step fraction of a half.
 */
#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {

float Clock::GetStepFraction() const {
    return static_cast<float>(m_Unstepped / kFixedDelta);
}

void Clock::BeginFrame(double elapsed) {
    const double delta = std::min(elapsed, kMaxDelta);
    m_Realtime += elapsed;
    m_UnscaledDelta = static_cast<float>(delta);
    m_Time += delta * m_TimeScale;
    m_Unstepped += delta * m_TimeScale;
    ++m_FrameCount;
}

bool Clock::TakeFixedStep() {
    if (m_Unstepped < kFixedDelta)
        return false;
    m_Unstepped -= kFixedDelta;
    return true;
}

} // namespace velmora
