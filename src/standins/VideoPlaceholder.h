#pragma once

#include "platform/scene/Blueprint.h"

namespace velmora {

/// What the desktop shows in place of a video: a screen over everything else that says so, counts down, and then
/// removes itself. Its button "ButtonClose" ends it early.
class VideoPlaceholder : public Component {
public:
    /// Called once, with whether the countdown ran out.
    using Ended = std::function<void(bool watched)>;

    static constexpr std::string_view kNodeName = "VideoPlaceholder";

    static void Show(float seconds, Ended onEnded);

    VideoPlaceholder(float seconds, Ended onEnded) : m_Length(seconds), m_OnEnded(std::move(onEnded)) {}

private:
    void Awake() override;
    void Update() override;
    void ShowProgress();
    void End(bool watched);

    float m_Length;
    float m_Elapsed = 0;
    Ended m_OnEnded;
};

} // namespace velmora
