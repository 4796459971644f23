/*
 * Runs one drop of the coin from Init to Settle. Collisions count pegs and slot contacts, while
 * FixedUpdate watches for a coin that has stopped moving; either path can end in Settle, which
 * pays through the view and puts the coin back. m_IsStart gates both, so nothing is counted
 * between drops.
 */
#include "views/minigame/GCCollisionEnter.h"

#include "core/audio/AudioSourceControl.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "views/minigame/GameGCMergeView.h"

namespace velmora {
namespace {

constexpr float kBounciness = 0.7f;
constexpr float kGravityScale = 30;

/// A coin that stays this close to one place for this long lies still. The top of a bounce is over sooner.
constexpr float kRestRadius = 4;
constexpr float kRestSeconds = 0.35f;

/// A hop to one side, enough to clear a peg.
constexpr Vec2 kNudgeVelocity{140, 220};

} // namespace

void GCCollisionEnter::Awake() {
    m_rb = &GetNode().At<Rigidbody>();
    m_pol = &GetNode().At<Collider>();
    m_Pos = GetNode().GetAnchoredPosition();
    m_Qua = GetNode().GetRotation();
    // Has to come after the position and rotation are stored, because it writes them back to the
    // node.
    GoHome();
}

void GCCollisionEnter::Init(GameGCMergeView& view) {
    m_GameGCMergeView = &view;
    m_pol->SetBounciness(kBounciness);
    m_rb->SetGravityScale(kGravityScale);
    m_rb->SetType(BodyType::Dynamic);
    m_Count = m_EndCount = 0;
    m_Slot = nullptr;
    m_IsStart = true;
    RestartRestWatch();
    // Called once the counts are cleared and the drop is marked as running, so the view can read
    // the new state.
    view.Refresh();
}

void GCCollisionEnter::OnCollisionEnter(Collider& other) {
    if (!m_IsStart)
        return;
    const Node& touched = other.GetNode();
    // Every contact replaces this, so a coin that bounces from a slot back to a peg no longer
    // counts as lying in the slot.
    m_Slot = touched.HasTag(kSlotTag) ? &touched : nullptr;
    if (m_Slot) {
        TouchSlot(touched);
    } else if (touched.HasTag(kPegTag)) {
        ++m_Count;
        m_GameGCMergeView->Refresh();
        PlaySound(AudioClipType::pengzhuang);
    }
}

void GCCollisionEnter::TouchSlot(const Node& slot) {
    // From the first slot contact on, the coin loses its bounce and can come to rest; GoHome and
    // Init give it back.
    m_pol->SetBounciness(0);
    if (m_EndCount >= m_TmpCollisionEnter)
        return Settle(slot);
    ++m_EndCount;
    PlaySound(AudioClipType::pengzhuang);
}

void GCCollisionEnter::FixedUpdate() {
    if (!m_IsStart)
        return;
    // Distance is measured from where the watch began, not from the step before, so a slow roll
    // adds up. At 1 unit a step, the fifth step is past the radius of 4 and restarts the watch.
    if ((m_rb->GetPosition() - m_RestPlace).Length() > kRestRadius)
        return RestartRestWatch();

    m_RestSeconds += Clock::kFixedDelta;
    if (m_RestSeconds < kRestSeconds)
        return;
    if (m_Slot)
        Settle(*m_Slot);
    else
        Nudge();
}

void GCCollisionEnter::RestartRestWatch() {
    m_RestPlace = m_rb->GetPosition();
    m_RestSeconds = 0;
}

void GCCollisionEnter::Nudge() {
    const bool toTheLeft = Random::Get().Range(0, 2) == 0;
    m_rb->SetVelocity({toTheLeft ? -kNudgeVelocity.x : kNudgeVelocity.x, kNudgeVelocity.y});
    // Gives the hop a full rest period before the coin can be nudged again.
    RestartRestWatch();
}

void GCCollisionEnter::Settle(const Node& slot) {
    GoHome();
    if (m_GameGCMergeView->Pay(slot.GetName()))
        PlaySound(AudioClipType::jiangli);
    // The count is cleared only after Pay, which can still read this drop's pegs through GetCount.
    // Show comes last, when IsRunning is already false.
    m_IsStart = false;
    m_Count = m_EndCount = 0;
    m_GameGCMergeView->Show();
}

void GCCollisionEnter::GoHome() {
    m_pol->SetBounciness(kBounciness);
    m_rb->SetGravityScale(0);
    // A static body stays put at home; Init makes it dynamic again for the next drop.
    m_rb->SetType(BodyType::Static);
    GetNode().SetAnchoredPosition(m_Pos);
    GetNode().SetRotation(m_Qua);
}

} // namespace velmora
