#pragma once

#include "platform/base/Service.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Blueprint.h"

#include <cstdint>

namespace velmora {

/// Plays the bursts that outlast the unit they come from. It takes its children's particle systems in turn.
class Puffs : public Component, public Service<Puffs> {
public:
    static Blueprint Make();

    /// At the place and scale of `source`.
    void Play(const ParticleEffect& effect, const Node& source);

private:
    std::size_t m_Next = 0;
};

/// Leaves a puff where its node disappears.
class PuffOnLeaving : public Component {
public:
    explicit PuffOnLeaving(const ParticleEffect& effect) : m_Effect(effect) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    ParticleEffect m_Effect;
    std::uint64_t m_FirstFrame = 0;
};

} // namespace velmora
