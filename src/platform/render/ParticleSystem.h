#pragma once

#include "platform/base/Color.h"
#include "platform/render/WorldGraphic.h"

#include <vector>

namespace velmora {

struct Sprite;

/// What a particle system gives off. Lengths are in its node's units, times in seconds.
struct ParticleEffect {
    const Sprite* sprite = nullptr;
    int layer = 0;

    /// A burst is given off over `duration`. When looping, the next begins as the last particle of this one dies.
    int count = 1;
    float duration = 0;
    float startLifetime = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Particles start within this box around the node, and fly off in all directions.
    Vec2 spread;
    float speed = 0;
    float gravity = 0;
    float spin = 0; ///< At most, in degrees a second.

    float startSize = 1;
    float endSize = 1;
    Color startColor;
    Color endColor{1, 1, 1, 0};
};

/// Sparks, rings and puffs that move with their node. It allocates nothing once warm, and is cleared when it stops
/// being live.
class ParticleSystem : public WorldGraphic {
public:
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Begins a burst now. A looping effect starts over; earlier bursts of any other play to their ends.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Draw(Painter& painter) const override;

    /// Changes count from the next burst on.
    ParticleEffect m_Effect;

private:
    struct Particle {
        float birth; ///< In seconds after the burst began.
        Vec2 start;
        Vec2 velocity;
        float angle;
        float spin;
    };

    /// One playing of the effect, decided when it begins: where a particle is follows from its age alone.
    struct Burst {
        ParticleEffect effect;
        std::vector<Particle> particles;
        float age = 0;
    };

    void RetireOldest();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Burst> m_Bursts; ///< Oldest first. Those past the first m_Playing are kept for their memory.
    std::size_t m_Playing = 0;
};

} // namespace velmora
