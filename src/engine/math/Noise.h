#pragma once

namespace brindlemar {

/// Smooth gradient noise within [0, 1], with about one rise or fall per unit. The same point always gives the same
/// value.
float PerlinNoise(float x, float y);

}  // namespace brindlemar
