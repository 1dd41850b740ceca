/*
 * Drives a step callback with clamped progress, pausing a frame after each call unless the
 * duration is not positive.
 */
#include "engine/routine/Tween.h"

namespace brindlemar {

float Advance(float t, float duration, TimeBase base) {
    // With a duration of 0.5, a frame of 0.1 adds 0.2.
    return duration > 0 ? t + Time::Delta(base) / duration : 1;
}

Routine Tween(float duration, TimeBase base, std::function<void(float)> step) {
    for (float t = 0; t < 1;) {
        t = Advance(t, duration, base);
        step(std::min(t, 1.f));
        if (duration > 0) co_await NextFrame();
    }
}

}  // namespace brindlemar
