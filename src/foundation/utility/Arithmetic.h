#pragma once

#include "engine/math/Numbers.h"

namespace brindlemar::Arithmetic {

/// Truncated towards zero. An infinite power gives the lowest integer.
inline int IntPower(int base, int exponent) {
    const double power = std::pow(base, exponent);
    return std::isinf(power) ? kIntMin : TruncateToInt(power);
}

}  // namespace brindlemar::Arithmetic
