/*
 * Picks a clip from the parameters in every update and writes its current frame and flip to the
 * node's SpriteRenderer. The order of the clips is their priority, and a change of clip starts the
 * new one at its first frame.
 */
#include "platform/render/Animator.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto found = m_Parameters.find(name); found != m_Parameters.end())
        found->second = value;
    else
        m_Parameters.emplace(name, value);
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found != m_Parameters.end() ? found->second : 0;
}

void Animator::Update() {
    const auto clip = std::ranges::find_if(m_Clips, [this](const Clip& candidate) {
        // A clip without conditions fits every state, so those after it are not reached.
        return std::ranges::all_of(candidate.when,
                                   [this](const auto& it) { return GetInteger(it.first) == it.second; });
    });
    SpriteRenderer* renderer = GetNode().Get<SpriteRenderer>();
    if (clip == m_Clips.end() || clip->frames.empty() || !renderer)
        return;

    const bool goesOn = std::exchange(m_Current, &*clip) == &*clip;
    // Four frames at 8 a second last 0.5 s: a time of 0.45 plus 0.1 wraps to 0.05, which is frame
    // 0 again. The remainder below catches a product that rounds up to the frame count.
    const float length = clip->frames.size() / clip->framesPerSecond;
    m_Time = goesOn ? std::fmod(m_Time + Clock::Get().GetDelta(), length) : 0;
    renderer->m_Sprite = clip->frames[static_cast<std::size_t>(m_Time * clip->framesPerSecond) % clip->frames.size()];
    renderer->m_FlipX = clip->flipX;
}

} // namespace velmora
