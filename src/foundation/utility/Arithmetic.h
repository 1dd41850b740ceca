#pragma once

#include "engine/math/Numbers.h"

namespace brindlemar::Arithmetic {

/// Truncated towards zero. An infinite power gives the lowest integer.
inline int IntPower(int base, int exponent) {
    const double power = std::pow(base, exponent);
    return std::isinf(power) ? kIntMin : TruncateToInt(power);
}

/// `base` after growing by `factor` that many times.
inline float Compound(float base, float factor, int times) {
    return base * std::pow(factor, static_cast<float>(times));
}

/// A price brought down to a whole number of steps.
inline int FloorPrice(float price, float step) {
    return SaturatingMultiply(FloorToInt(price / step), RoundToInt(step));
}

}  // namespace brindlemar::Arithmetic
