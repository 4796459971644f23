#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace velmora {

/// `co_await Seconds(0.5f)`: goes on after that much game time, and never within the same frame. Waits in a row are
/// measured from when the last one was due, so a repeating wait keeps its pace at any frame rate.
struct Seconds {
    explicit Seconds(float seconds) : length(seconds) {}
    float length;
};

/// `co_await NextFrame()`
struct NextFrame {};

/// `co_await Until([&] { return done; })`: goes on at once if the condition holds, else asks again every frame.
struct Until {
    explicit Until(std::function<bool()> holds) : condition(std::move(holds)) {}
    std::function<bool()> condition;
};

/// A function that spans frames. It does nothing until Component::StartRoutine is given it. It outlives its caller's
/// locals, so it takes its arguments by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause : std::suspend_always {
            bool over = false;
            bool await_ready() const noexcept { return over; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Pause await_transform(Seconds wait);
        Pause await_transform(NextFrame);
        Pause await_transform(const Until& wait);

        /// The game time at which the wait ends; while the routine runs, the time from which its next wait counts.
        double due = 0;
        bool timed = false;
        std::function<bool()> condition;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// Names a started routine. It is false only while it names none; IsRunning tells whether that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return m_Id != 0; }
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::uint64_t id) : m_Id(id) {}

    std::uint64_t m_Id = 0;
};

} // namespace velmora
