#pragma once

#include <optional>

#include "foundation/stats/GameStat.h"
#include "foundation/stats/StatFormatData.h"

/// The rules that every owner of stats and features shares.
namespace brindlemar::GameSystem {

/// How far ahead of the hero, in units, a wave's enemies start their walk.
constexpr float kSpawnDistance = 7;

/// A stat that is not in the table reads as 0.
float GetStatValue(const StatTable& table, std::string_view key);

/// Offsets and overrides create a missing stat; the other two kinds log an error. The clamp follows the change.
void ApplyStatModifier(StatTable& table, std::string_view key, float value, ModifierType type,
                       std::optional<StatRange> clamp = {});

/// None while the feature is off.
const GameFeature* FindFeature(const FeatureTable& table, std::string_view key);
void ApplyFeature(FeatureTable& table, std::string_view key, std::vector<float> parameters);

/// As a percentage, a multiplier shows how far it is from 1.
std::string GetFormatedStatValue(float value, const StatFormatData& format, bool isMultiplier);

/// How long an enemy at the base speed takes to bring the end of a wave of that length up to the hero.
float GetWaveDuration(float distance);
/// The same at that speed.
float GetWaveDuration(float distance, float speed);

}  // namespace brindlemar::GameSystem
