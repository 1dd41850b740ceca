/*
 * Keeps started routines as tasks and resumes each from where it last waited. Two passes share
 * `ResumeWhere`, one for frame and timed waits and one for the end of the frame. Stopped or
 * finished tasks are skipped until `FreeFinished` drops them.
 */
#include "engine/routine/Scheduler.h"

#include "engine/Time.h"
#include "engine/routine/Task.h"

namespace brindlemar {
namespace {

/// Keeps rounding in the sum of frame times from making a wait one frame too long.
constexpr double kTimeTolerance = 1e-5;

void Resume(Task& task) {
    task.waiter.resume();
    if (task.failure) std::rethrow_exception(task.failure);
}

bool IsDue(const Task& task, const FrameClock& clock) {
    // Makes even a wait of zero seconds last until a later frame.
    if (task.waitingSinceFrame == clock.frame) return false;
    switch (task.until) {
        case Wait::Until::NextFrame: return true;
        // A wake time of 1 is met at 0.999995.
        case Wait::Until::GameTime: return clock.gameTime + kTimeTolerance >= task.wakeTime;
        case Wait::Until::RealTime: return clock.realTime + kTimeTolerance >= task.wakeTime;
        default: return false;
    }
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, const Component& owner, bool outlivesDeactivation) {
    // Taken before the move below, which empties `routine`; the frame itself stays put.
    const Routine::Frame frame = routine.m_Frame;
    const auto task = std::make_shared<Task>(std::move(routine), &owner, outlivesDeactivation);
    frame.promise().task = task.get();
    task->waiter = frame;
    // Listed before its first run, so that a stop during that run finds it.
    m_Tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& task : m_Tasks) {
        if (task->owner == &owner) task->isOver = true;
    }
}

void Scheduler::StopOnDeactivation(const Component& owner) {
    for (const auto& task : m_Tasks) {
        if (task->owner == &owner && !task->outlivesDeactivation) task->isOver = true;
    }
}

template <class Predicate>
void Scheduler::ResumeWhere(Predicate isDue) {
    // The count is fixed first, so routines started meanwhile, which have already run to their
    // first wait, are left for a later pass. Indexing survives the list growing, and the task
    // itself does not move.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        Task& task = *m_Tasks[i];
        if (!task.isOver && isDue(task)) Resume(task);
    }
}

void Scheduler::ResumeDue(const FrameClock& clock) {
    ResumeWhere([&clock](const Task& task) { return IsDue(task, clock); });
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.until == Wait::Until::EndOfFrame; });
}

// Must not run during a pass: it shifts the indices and could destroy a running routine.
void Scheduler::FreeFinished() {
    std::erase_if(m_Tasks, [](const auto& task) { return task->isOver; });
}

}  // namespace brindlemar
