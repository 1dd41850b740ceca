#pragma once

#include <span>

#include "engine/math/Curve.h"

namespace brindlemar {

/// The curve that a record spells out as one table for each property of its keys. It has as many keys as the
/// shortest table has entries.
Curve CurveFromTables(std::span<const float> times, std::span<const float> values, std::span<const float> inTangents,
                      std::span<const float> outTangents);

}  // namespace brindlemar
