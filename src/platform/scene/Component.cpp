/*
 * Keeps a component's live state in line with its own switch and its node's. Refresh compares what
 * should be with m_Live and makes the calls for the change, with Awake before the first OnEnable.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"
#include "platform/system/Log.h"

namespace velmora {

void Component::SetEnabled(bool enabled) {
    // Before there is a node, the wish is only noted.
    m_Enabled = enabled;
    if (m_Node)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Enabled || !m_Node->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive node " + m_Node->GetPath());
        return {};
    }
    m_HasRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false))
        Scheduler::Get().StopAll(*this);
}

// Any of the calls made here may switch this node again, so the state is read afresh after each.
void Component::Refresh() {
    // This does not ask for m_Enabled: a disabled component is still woken with its node.
    if (!m_Awake && m_Node->IsActiveInHierarchy()) {
        m_Awake = true;
        Awake();
    }

    const bool live = m_Enabled && m_Node->IsActiveInHierarchy();
    if (!live)
        StopAllRoutines();
    if (live == m_Live)
        return;

    // Set before the calls below, so that a Refresh from within them compares with the new state
    // and does not repeat the change.
    m_Live = live;
    if (live) {
        Stage::Get().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace velmora
