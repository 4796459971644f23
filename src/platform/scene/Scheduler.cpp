/*
 * Runs coroutines across frames. Each co_await leaves in the promise what the routine waits for,
 * and ResumeDue resumes it once that is met. Stopping or finishing only clears an entry's owner,
 * and FreeStopped erases such entries later.
 */
#include "platform/scene/Scheduler.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {
namespace {

/// Lets 0.1f, which is a hair more than a tenth, end on the sixth frame of sixty.
constexpr double kTolerance = 1e-4;

} // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
    // Resume has set due to the moment from which this wait counts: from 2.0, a wait of 0.5 ends
    // at 2.5.
    due += wait.length;
    timed = true;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Until& wait) {
    // A pause that is already over does not suspend the routine.
    if (wait.condition())
        return {.over = true};
    condition = wait.condition;
    return {};
}

bool RoutineHandle::IsRunning() const {
    return Scheduler::Get().IsRunning(m_Id);
}

void RoutineHandle::Stop() const {
    Scheduler::Get().Stop(m_Id);
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    // A list keeps this reference valid when the routine starts others while it runs.
    Entry& entry = m_Entries.emplace_back(Entry{++m_LastId, &owner, std::move(routine)});
    Resume(entry, Clock::Get().GetTime());
    return RoutineHandle(entry.id);
}

void Scheduler::Stop(std::uint64_t id) {
    if (const auto entry = std::ranges::find(m_Entries, id, &Entry::id); entry != m_Entries.end())
        entry->owner = nullptr;
}

void Scheduler::StopAll(const Component& owner) {
    for (Entry& entry : m_Entries)
        if (entry.owner == &owner)
            entry.owner = nullptr;
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    const auto entry = std::ranges::find(m_Entries, id, &Entry::id);
    return entry != m_Entries.end() && entry->owner;
}

void Scheduler::ResumeDue() {
    const Clock& clock = Clock::Get();
    const double now = clock.GetTime();
    for (Entry& entry : m_Entries) {
        // The loop also reaches routines started during it; this check leaves them for the next
        // frame.
        if (!entry.owner || entry.lastFrame == clock.GetFrameCount())
            continue;
        const auto& wait = entry.routine.m_Frame.promise();
        // With frames of 0.02 and waits of 0.005, one due at 9.99 resumes at 10.0 and the next
        // counts from 9.99. That one resumes at 10.02, but the wait after it counts from 10.0, not
        // 9.995.
        if (wait.timed) {
            // Lateness is made up for, but only that of this frame: waits shorter than a frame build up no debt.
            if (wait.due <= now + kTolerance)
                Resume(entry, std::max(wait.due, now - clock.GetDelta()));
        } else if (!wait.condition || wait.condition()) {
            Resume(entry, now);
        }
    }
}

void Scheduler::FreeStopped() {
    m_Entries.remove_if([](const Entry& entry) { return !entry.owner; });
}

void Scheduler::Resume(Entry& entry, double since) {
    // The old wait is cleared before resuming, since the routine writes its next one while it
    // runs.
    auto& wait = entry.routine.m_Frame.promise();
    wait.due = since;
    wait.timed = false;
    wait.condition = nullptr;
    entry.lastFrame = Clock::Get().GetFrameCount();

    // Marks the end also when the routine throws.
    struct Finish {
        Entry& entry;
        ~Finish() {
            if (entry.routine.m_Frame.done())
                entry.owner = nullptr;
        }
    } finish{entry};
    entry.routine.m_Frame.resume();
}

} // namespace velmora
