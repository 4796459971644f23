#include "scenes/field/Puffs.h"

#include "platform/system/Clock.h"

namespace velmora {
namespace {

/// Enough for all the crops that one hit of the largest area harvests.
constexpr int kPuffCount = 48;

} // namespace

Blueprint Puffs::Make() {
    const std::vector puffs(kPuffCount, Blueprint("Puff").With<ParticleSystem>(ParticleEffect{}));
    return Blueprint("Puffs", puffs).With<Puffs>();
}

void Puffs::Play(const ParticleEffect& effect, const Node& source) {
    if (!GetNode().IsActiveInHierarchy())
        return;
    Node& puff = *GetNode().GetChildren()[m_Next];
    m_Next = (m_Next + 1) % kPuffCount;
    puff.SetWorldPosition(source.GetWorldPosition());
    puff.SetScale(source.GetScale());

    auto& particles = puff.At<ParticleSystem>();
    particles.Stop();
    particles.m_Effect = effect;
    particles.m_Layer = effect.layer;
    particles.Play();
}

void PuffOnLeaving::OnEnable() {
    m_FirstFrame = Clock::Get().GetFrameCount();
}

// What goes in the frame in which it came was never seen.
void PuffOnLeaving::OnDisable() {
    if (Puffs::Exists() && Clock::Get().GetFrameCount() != m_FirstFrame)
        Puffs::Get().Play(m_Effect, GetNode());
}

} // namespace velmora
