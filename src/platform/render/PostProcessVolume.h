#pragma once

#include "platform/scene/Graphic.h"

#include <optional>

namespace velmora {

/// Makes the world glow: all of it is drawn a second time, a little larger, as added light.
struct Bloom {
    bool active = true;
    float intensity = 0.15f;
};

/// Effects over all that the camera sees, for as long as this is live anywhere in the world.
class PostProcessVolume : public Graphic {
public:
    explicit PostProcessVolume(std::optional<Bloom> bloom = {}) : m_Bloom(bloom) {}

    std::optional<Bloom> m_Bloom;
};

} // namespace velmora
