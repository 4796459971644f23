/*
 * Plays bursts of sprites that fly apart, turn, fall and change size and colour. Starting a burst
 * fixes each particle's birth, start and velocity; after that only the burst's age advances, and
 * drawing works out the rest from it. The bursts that are playing fill the front of one array,
 * oldest first, and finished ones wait behind them to be used again.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Sprite.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

#include <algorithm>
#include <span>

namespace velmora {
namespace {

/// When there are this many bursts at once, the oldest makes way.
constexpr std::size_t kMaxBursts = 4;

/// Particles fly at different speeds, down to this share of the effect's, so that they do not form a ring.
constexpr float kSlowestShare = 0.5f;

/// Turning by this from one particle to the next spreads any number of them evenly.
constexpr float kGoldenAngle = 137.5f * kRadiansPerDegree;

Color Mix(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : WorldGraphic(effect.layer), m_Effect(effect) {}

void ParticleSystem::Play() {
    // A looping effect has one burst at a time, so playing it again starts it over.
    if (m_Effect.loop)
        Stop();
    // Keeps empty bursts out, as Update reads the last particle of each burst it checks.
    if (m_Effect.count <= 0)
        return;
    if (m_Playing == kMaxBursts)
        RetireOldest();
    if (m_Playing == m_Bursts.size())
        m_Bursts.emplace_back();

    Burst& burst = m_Bursts[m_Playing++];
    burst.effect = m_Effect;
    burst.age = 0;
    burst.particles.clear();
    RandomStream& random = Random::Get().ForLooks();
    const auto within = [&random](float reach) { return random.Range(-reach, reach); };
    const float firstHeading = within(kPi);
    // Births are spread over the duration in rising order, so the last particle is also the last
    // to end. With a duration of 1 and 4 particles they are 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < m_Effect.count; ++i) {
        const float heading = firstHeading + i * kGoldenAngle;
        const float speed = m_Effect.speed * random.Range(kSlowestShare, 1.0f);
        burst.particles.push_back({.birth = m_Effect.duration * i / m_Effect.count,
                                   .start = {within(m_Effect.spread.x / 2), within(m_Effect.spread.y / 2)},
                                   .velocity = Vec2{std::cos(heading), std::sin(heading)} * speed,
                                   .angle = m_Effect.spin != 0 ? within(180) : 0,
                                   .spin = within(m_Effect.spin)});
    }
}

void ParticleSystem::Stop() {
    m_Playing = 0;
}

bool ParticleSystem::IsPlaying() const {
    return m_Playing > 0;
}

void ParticleSystem::RetireOldest() {
    // Needs at least one burst playing. A, B, C become B, C, A with two left playing, so A keeps
    // its particle storage for a later burst.
    std::rotate(m_Bursts.begin(), m_Bursts.begin() + 1, m_Bursts.begin() + m_Playing--);
}

void ParticleSystem::OnEnable() {
    if (m_Effect.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
}

void ParticleSystem::Update() {
    for (std::size_t i = 0; i < m_Playing; ++i)
        m_Bursts[i].age += Clock::Get().GetDelta();

    while (m_Playing > 0) {
        const Burst& oldest = m_Bursts.front();
        // The time since the last particle ended, negative while one is left. Born at 0.75 with a
        // lifetime of 1, it is over by 0.05 at age 1.8.
        const float overrun = oldest.age - oldest.particles.back().birth - oldest.effect.startLifetime;
        if (overrun < 0)
            return;
        RetireOldest();
        if (m_Effect.loop) {
            Play();
            // The new round starts as far in as the old one ran over, so a loop does not lose a
            // little time each round.
            m_Bursts.front().age = overrun;
            return;
        }
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    for (const auto& [effect, particles, burstAge] : std::span(m_Bursts).first(m_Playing)) {
        if (!effect.sprite)
            continue;
        // Scaled to a width of 1, so the effect's sizes are widths: a 64 by 32 sprite becomes 1 by
        // 0.5.
        const Vec2 shape = effect.sprite->GetSize() / effect.sprite->GetSize().x;
        for (const Particle& particle : particles) {
            const float age = burstAge - particle.birth;
            // Not born yet, or over already while others of its burst go on.
            if (age < 0 || age >= effect.startLifetime)
                continue;
            const float t = age / effect.startLifetime;
            // Computed from the age alone, so the path does not depend on the frame rate. A
            // gravity of 10 has pulled a particle down by 1.25 at age 0.5.
            const Vec2 position = particle.start + particle.velocity * age - Vec2{0, effect.gravity * age * age / 2};
            Painter own = painter;
            own.Enter(Transform::Of(position, particle.angle + particle.spin * age, {1, 1}));
            own.Draw(*effect.sprite, Rect::Around({}, shape * Lerp(effect.startSize, effect.endSize, t)),
                     Mix(effect.startColor, effect.endColor, t));
        }
    }
}

} // namespace velmora
