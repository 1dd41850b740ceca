#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace brindlemar {

struct Task;

/// Work that spans frames, written as a coroutine. It does nothing until a component runs it or another routine
/// awaits it. Routines take their parameters by value and are never capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine can wait for, other than another routine.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class Until { NextFrame, EndOfFrame, GameTime, RealTime };

    Until until = Until::NextFrame;
    float seconds = 0;

    void await_suspend(Routine::Frame waiter) const;
};

inline Wait NextFrame() {
    return {};
}

inline Wait EndOfFrame() {
    return {{}, Wait::Until::EndOfFrame};
}

/// Held by a pause and hurried by the game speed. Like every timed wait it lasts at least until the next frame.
inline Wait GameSeconds(float seconds) {
    return {{}, Wait::Until::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {{}, Wait::Until::RealTime, seconds};
}

/// Refers to a routine that was started. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Task> m_Task;
};

}  // namespace brindlemar
