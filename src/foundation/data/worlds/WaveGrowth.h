#pragma once

#include <optional>
#include <span>

#include "engine/math/Curve.h"

namespace brindlemar {

/// How a level's waves toughen from its first to its last.
struct WaveGrowth {
    /// By wave, each on top of those before it.
    std::span<const float> mainFactors;
    /// By wave, each for its own wave only; later waves go unscaled.
    std::span<const float> counterFactors;
    /// When there is one, the waves follow it from the base up to the product of all the main factors.
    std::optional<Curve> curve;

    /// The damage per second that it takes to clear the wave.
    float Tankiness(float base, int waveIndex, int waveCount) const;
};

}  // namespace brindlemar
