/*
 * Passes control along a chain of routines that share one task. Awaiting a routine enters it, its
 * end resumes the caller, and a wait notes in the task what to resume and when.
 */
#include "engine/routine/Routine.h"

#include "engine/Engine.h"
#include "engine/routine/Task.h"

namespace brindlemar {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller) promise.task->isOver = true;
    // A task stopped while this routine ran must not go on in its caller.
    return promise.task->isOver ? std::noop_coroutine() : promise.caller;
}

// Ends the whole task instead of reaching the awaiting routine; the scheduler rethrows it.
void Routine::promise_type::unhandled_exception() {
    task->failure = std::current_exception();
    task->isOver = true;
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    Task* task = caller.promise().task;
    if (task->isOver) return std::noop_coroutine();
    m_Frame.promise() = {task, caller};
    return m_Frame;
}

void Wait::await_suspend(Routine::Frame waiter) const {
    const FrameClock& clock = Engine::Current().Clock();
    Task& task = *waiter.promise().task;
    // This may be a nested routine, so resuming the task continues at the innermost one.
    task.waiter = waiter;
    task.until = until;
    task.waitingSinceFrame = clock.frame;
    task.wakeTime = (until == Until::RealTime ? clock.realTime : clock.gameTime) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && !task->isOver;
}

void RoutineHandle::Stop() {
    if (const auto task = m_Task.lock()) task->isOver = true;
}

}  // namespace brindlemar
