#pragma once

#include <cstdint>
#include <exception>

#include "engine/routine/Routine.h"

namespace brindlemar {

class Component;

/// A started routine, with the chain of routines it awaits and what the innermost of them is waiting for.
struct Task {
    Routine routine;
    const Component* owner = nullptr;
    bool outlivesDeactivation = false;

    bool isOver = false;
    std::coroutine_handle<> waiter;
    Wait::Until until = Wait::Until::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double wakeTime = 0;
    std::exception_ptr failure;
};

}  // namespace brindlemar
