#pragma once

namespace velmora {

/// Sets the tweens up the way the game expects them. The app calls it once, before the first scene.
class TweenInitializer {
public:
    static void InitializeTweens();
};

} // namespace velmora
