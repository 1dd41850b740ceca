#pragma once

#include "engine/math/Numbers.h"
#include "engine/math/Vector.h"

/// Draws from the one generator that the whole game shares.
namespace brindlemar::Random {

/// In [0, 1).
float Value();
float Range(float min, float max);
/// Between the two values of an authored pair.
float Range(Vec2 range);
/// In [min, end); `min` when that range is empty.
int Range(int min, int end);

inline bool Chance(float probability) {
    return Value() < probability;
}

/// The list must not be empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, Count(list))];
}

}  // namespace brindlemar::Random
