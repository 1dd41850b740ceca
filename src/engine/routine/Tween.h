#pragma once

#include <functional>
#include <type_traits>

#include "engine/Time.h"
#include "engine/routine/Routine.h"

namespace brindlemar {

/// Progress `t` one frame later in something that lasts `duration`. A duration of 0 is over at once, also while paused.
float Advance(float t, float duration, TimeBase base);

Routine Tween(float duration, TimeBase base, std::function<void(float)> step);

/// GCC 12 copies the temporaries of a `co_await` expression bit by bit, so a step may capture pointers, handles,
/// references and numbers, but nothing that owns memory.
template <class Step>
concept TweenStep = std::is_trivially_destructible_v<Step> && std::is_invocable_v<Step, float>;

/// Calls `step` now and then once a frame with the progress, which grows by frame time / duration up to exactly 1.
/// Ends in the frame after that, or at once when the duration is 0.
Routine OverGameTime(float duration, TweenStep auto step) {
    return Tween(duration, TimeBase::Game, step);
}

Routine OverRealTime(float duration, TweenStep auto step) {
    return Tween(duration, TimeBase::Real, step);
}

}  // namespace brindlemar
