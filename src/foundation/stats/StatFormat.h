#pragma once

#include "foundation/stats/GameSystem.h"

namespace brindlemar::StatFormat {

/// A value as descriptions write it, whether it is a stat's or a parameter's.
inline std::string GetFormatedValue(float value, const StatFormatData& format, bool isMultiplier) {
    return GameSystem::GetFormatedStatValue(value, format, isMultiplier);
}

}  // namespace brindlemar::StatFormat
