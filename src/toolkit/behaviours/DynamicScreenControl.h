#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// Keeps the screen on while the player plays, and lets it sleep once they have been idle for a while.
class DynamicScreenControl : public Component {
public:
    /// The screen's own timeout while the player is idle.
    static constexpr int kIdleSleepSeconds = 10;

    float activeTimeoutSeconds = 30;
    float checkInterval = 1;

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void KeepAwake();
    Routine CheckIdle();

    double lastActivityTime = 0;
    bool isScreenActive = true;
};

} // namespace velmora
