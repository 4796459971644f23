#pragma once

#include "platform/base/Service.h"

#include <cstdint>

namespace velmora {

/// The engine's time, in seconds since the start. It moves only when the host says so, which lets a test step it.
class Clock : public Service<Clock> {
public:
    /// The length of one physics step.
    static constexpr float kFixedDelta = 0.02f;

    /// However long a frame took, the game moves on by no more than this, so a stall causes no burst of work.
    static constexpr double kMaxDelta = 0.1;

    /// Game time: the sum of all frames' deltas.
    double GetTime() const { return m_Time; }
    float GetDelta() const { return m_UnscaledDelta * m_TimeScale; }

    /// Real time: it goes on through stalls and while the app is suspended, and ignores the time scale.
    double GetRealtime() const { return m_Realtime; }
    float GetUnscaledDelta() const { return m_UnscaledDelta; }

    void SetTimeScale(float scale) { m_TimeScale = scale; }
    std::uint64_t GetFrameCount() const { return m_FrameCount; }

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float GetStepFraction() const;

    void BeginFrame(double elapsed);

    /// True, once for each, while this frame has physics steps to run.
    bool TakeFixedStep();

    /// Lets real time pass with no frames.
    void Skip(double seconds) { m_Realtime += seconds; }

private:
    double m_Time = 0;
    double m_Realtime = 0;
    double m_Unstepped = 0;
    float m_UnscaledDelta = 0;
    float m_TimeScale = 1;
    std::uint64_t m_FrameCount = 0;
};

} // namespace velmora
