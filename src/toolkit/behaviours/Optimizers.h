#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace velmora {

class Animator;
class SpriteRenderer;

/// Runs the Animator of its node only while the node can be seen.
class AnimatorOptimizer : public Component {
private:
    void Start() override;
    void Update() override;

    Animator* animator = nullptr;
    const SpriteRenderer* m_Renderer = nullptr;
    std::optional<bool> m_Visible;
};

/// Switches off the bloom of its node's PostProcessVolume, which costs more than it shows.
class VolumeOptimizer : public Component {
private:
    void Start() override;
};

} // namespace velmora
