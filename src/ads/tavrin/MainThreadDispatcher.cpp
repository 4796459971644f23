/*
 * Brings actions to the main thread, through the context given to Capture or, without one, through
 * a locked queue that a pump component empties. Until Capture has recorded the main thread,
 * dispatched actions go to the queue. Close first raises a flag, then waits for the threads inside
 * Dispatch, and last destroys the pump and drops the queue.
 */
#include "ads/tavrin/MainThreadDispatcher.h"

#include "platform/scene/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace velmora::Tavrin::Mediation {

/// Runs the queued actions every frame, outside the lock; what they queue waits for the next.
class MainThreadDispatcher::MainThreadPump : public Component {
public:
    explicit MainThreadPump(std::shared_ptr<MainThreadDispatcher> owner) : m_Owner(std::move(owner)) {
        m_ExecutionBuffer.reserve(kUsualActions);
    }

private:
    static constexpr std::size_t kUsualActions = 8;

    void Awake() override { GetNode().KeepAcrossScenes(); }

    void Update() override {
        {
            // Held just for the move, so that a slow action does not block threads that are
            // queueing.
            const std::scoped_lock lock(m_Owner->m_PendingActionsLock);
            std::ranges::move(m_Owner->m_PendingActions, std::back_inserter(m_ExecutionBuffer));
            m_Owner->m_PendingActions.clear();
        }
        for (const Action& action : m_ExecutionBuffer)
            m_Owner->Run(action);
        m_ExecutionBuffer.clear();
    }

    std::shared_ptr<MainThreadDispatcher> m_Owner;
    std::vector<Action> m_ExecutionBuffer;
};

void MainThreadDispatcher::Capture(Context context) {
    m_MainContext = std::move(context);
    // Must precede EnsureMainThreadPump, which tests for this thread. The pump is made even with a
    // context, and so empties what was queued before this call.
    m_MainThreadId = std::this_thread::get_id();
    EnsureMainThreadPump();
}

void MainThreadDispatcher::Close() {
    m_Closed = true;
    // The main thread's own calls are not counted, so an action may call Close without waiting for
    // itself.
    while (m_ThreadsInside > 0)
        std::this_thread::yield();
    if (m_Pump)
        m_Pump->Destroy();

    // Declared before the lock and so destroyed after it is released: whatever the actions own is
    // freed outside the lock.
    std::vector<Action> dropped;
    const std::scoped_lock lock(m_PendingActionsLock);
    dropped.swap(m_PendingActions);
}

void MainThreadDispatcher::Dispatch(Action action) {
    if (!action)
        return;
    if (IsMainThread())
        return Run(action);

    // Counted before the flag is read, so that Close either is seen or sees this thread.
    ++m_ThreadsInside;
    if (!m_Closed)
        Hand(std::move(action));
    --m_ThreadsInside;
}

void MainThreadDispatcher::Hand(Action action) {
    // The shared self keeps the dispatcher alive until the context has run the action.
    if (HasContext())
        return m_MainContext([self = shared_from_this(), action = std::move(action)] { self->Run(action); });
    const std::scoped_lock lock(m_PendingActionsLock);
    m_PendingActions.push_back(std::move(action));
}

void MainThreadDispatcher::EnsureMainThreadPump() {
    if (!IsMainThread()) {
        if (HasContext())
            Dispatch([this] { EnsureMainThreadPump(); });
    } else if (!m_Pump && !m_Closed && !Application::Get().IsQuitting()) {
        m_Pump = &Stage::Get().GetRoot().Instantiate(Blueprint("TavrinMainThreadPump").Then([this](Node& node) {
            node.Add<MainThreadPump>(shared_from_this());
        }));
    }
}

void MainThreadDispatcher::Run(const Action& action) const {
    try {
        // Read again here because the action may have been waiting since before Close.
        if (!m_Closed)
            action();
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
    }
}

} // namespace velmora::Tavrin::Mediation
