#pragma once

#include <cstdint>

namespace brindlemar {

/// Game time is stopped by a pause and scaled by the game speed; real time is not.
enum class TimeBase { Game, Real };

/// The engine's clocks, in seconds since it booted.
struct FrameClock {
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;

    void Tick(float seconds);
};

namespace Time {

float Delta(TimeBase base = TimeBase::Game);
float RealDelta();
float Now(TimeBase base = TimeBase::Game);
float RealNow();
/// For measuring short spans, which a float blurs once the game has run for hours.
double Exact(TimeBase base = TimeBase::Game);

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

}  // namespace Time
}  // namespace brindlemar
