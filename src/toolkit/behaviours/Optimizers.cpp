/*
 * Switches an animator on and off as its sprite renderer comes into view and leaves it, and turns
 * bloom off once at the start.
 */
#include "toolkit/behaviours/Optimizers.h"

#include "platform/render/Animator.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"

#include <utility>

namespace velmora {

void AnimatorOptimizer::Start() {
    animator = GetNode().Get<Animator>();
    m_Renderer = GetNode().Get<SpriteRenderer>();
}

void AnimatorOptimizer::Update() {
    if (!animator || !m_Renderer)
        return;
    // An empty m_Visible differs from both true and false, so the first update always sets the
    // animator.
    if (const bool visible = m_Renderer->IsVisible(); std::exchange(m_Visible, visible) != visible)
        animator->SetEnabled(visible);
}

void VolumeOptimizer::Start() {
    if (PostProcessVolume* volume = GetNode().Get<PostProcessVolume>(); volume && volume->m_Bloom)
        volume->m_Bloom->active = false;
}

} // namespace velmora
