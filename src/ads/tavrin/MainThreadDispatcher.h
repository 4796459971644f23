#pragma once

#include "platform/scene/Node.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::Tavrin::Mediation {

/// Carries work from the ad library's threads to the main thread. Those threads share it, so it may outlive the client
/// and the engine; once closed it drops everything. What an action throws is logged and goes no further.
class MainThreadDispatcher : public std::enable_shared_from_this<MainThreadDispatcher> {
public:
    using Action = std::function<void()>;

    /// Runs an action on the main thread in a later frame. Any thread may call it.
    using Context = std::function<void(Action)>;

    /// Makes this thread the main one. With no context, actions wait in a queue that the pump empties every frame.
    void Capture(Context context);

    /// On the main thread. Waits for the threads that are in Dispatch.
    void Close();

    bool IsMainThread() const { return m_MainThreadId.load() == std::this_thread::get_id(); }

    /// At once on the main thread; from any other, in a later frame and in order.
    void Dispatch(Action action);

    void EnsureMainThreadPump();

private:
    class MainThreadPump;

    void Hand(Action action);
    void Run(const Action& action) const;
    bool HasContext() const { return m_MainThreadId.load() != std::thread::id() && m_MainContext; }

    /// Set after the context: a thread that sees it may read that.
    std::atomic<std::thread::id> m_MainThreadId;
    Context m_MainContext;

    std::atomic<bool> m_Closed = false;
    std::atomic<int> m_ThreadsInside = 0;

    std::mutex m_PendingActionsLock;
    std::vector<Action> m_PendingActions;
    NodeRef m_Pump;
};

} // namespace velmora::Tavrin::Mediation
