#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace brindlemar {

class Component;
struct FrameClock;

/// Resumes routines, in the order they were started, when what they wait for has come. Stopping only marks a routine;
/// it is freed between passes, so nothing is ever freed under its own feet.
class Scheduler {
public:
    /// Runs the routine to its first wait.
    RoutineHandle Start(Routine routine, const Component& owner, bool outlivesDeactivation);

    void StopAllOf(const Component& owner);
    void StopOnDeactivation(const Component& owner);

    void ResumeDue(const FrameClock& clock);
    void ResumeAtEndOfFrame();
    void FreeFinished();

private:
    template <class Predicate>
    void ResumeWhere(Predicate isDue);

    std::vector<std::shared_ptr<Task>> m_Tasks;
};

}  // namespace brindlemar
