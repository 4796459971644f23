#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// The popup in which the player picks one of the background tracks that the growth tree has unlocked.
class GameBGMusicView final : public Component {
public:
    void Show();

    /// Stores the track, from 0 to 2, and plays it.
    void OnToggle(int idx);
    void Close();

private:
    void Awake() override;
    void OnEnable() override { Show(); }
};

} // namespace velmora
