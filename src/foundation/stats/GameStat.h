#pragma once

#include <map>
#include <string>
#include <vector>

namespace brindlemar {

enum class ModifierType { OFFSET, MULTIPLIER, OVERRIDE, OFFSET_PERCENT };

/// One tunable number of a fighter, a weapon or the run.
struct GameStat {
    float m_Value = 0;
};

/// A behaviour that is switched on, with its parameters.
struct GameFeature {
    std::vector<float> m_Parameters;
};

struct StatRange {
    float min = 0;
    float max = 0;
};

using StatTable = std::map<std::string, GameStat, std::less<>>;
using FeatureTable = std::map<std::string, GameFeature, std::less<>>;

}  // namespace brindlemar
