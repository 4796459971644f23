#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Routine.h"

#include <list>

namespace velmora {

class Component;

/// Holds the started routines and resumes those that are due, in the order in which they were started. A stopped
/// routine is never resumed, but is only freed between routines: it may be the one that is running.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(std::uint64_t id) const;

    void ResumeDue();
    void FreeStopped();

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner; ///< Null once stopped or finished.
        Routine routine;
        std::uint64_t lastFrame = 0;
    };

    void Resume(Entry& entry, double since);

    std::list<Entry> m_Entries;
    std::uint64_t m_LastId = 0;
};

} // namespace velmora
