/*
 * Advances the game and real clocks once per frame and offers them through the running engine.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace brindlemar {

void FrameClock::Tick(float seconds) {
    // After a hitch the game slows down rather than leaps.
    constexpr float kLongestFrame = 0.1f;
    ++frame;
    // The cap holds for real time too. A frame of 0.5 s counts as 0.1 s, and at scale 2 game time
    // gains 0.2 s.
    realDelta = std::min(seconds, kLongestFrame);
    gameDelta = realDelta * scale;
    realTime += realDelta;
    gameTime += gameDelta;
}

namespace Time {

float Delta(TimeBase base) {
    const FrameClock& clock = Engine::Current().Clock();
    return base == TimeBase::Game ? clock.gameDelta : clock.realDelta;
}

float RealDelta() {
    return Delta(TimeBase::Real);
}

// Narrows the double total only here, so the clocks themselves lose no precision.
float Now(TimeBase base) {
    return static_cast<float>(Exact(base));
}

double Exact(TimeBase base) {
    const FrameClock& clock = Engine::Current().Clock();
    return base == TimeBase::Game ? clock.gameTime : clock.realTime;
}

float RealNow() {
    return Now(TimeBase::Real);
}

float Scale() {
    return Engine::Current().Clock().scale;
}

void SetScale(float scale) {
    Engine::Current().Clock().scale = scale;
}

}  // namespace Time
}  // namespace brindlemar
