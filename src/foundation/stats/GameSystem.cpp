/*
 * Holds the shared arithmetic for stats and features: reading and changing table entries, writing
 * values as text and timing waves. A stat change finds or creates its entry, combines the old
 * value with the new one by type, and then clamps the result in place.
 */
#include "foundation/stats/GameSystem.h"

#include <cmath>

#include "engine/text/NumberText.h"
#include "foundation/remote/BalancingRecords.h"
#include "platform/Log.h"

namespace brindlemar::GameSystem {
namespace {

constexpr float kStrikingDistance = 2;

float Modified(float current, float value, ModifierType type) {
    if (type == ModifierType::OFFSET) return current + value;
    if (type == ModifierType::MULTIPLIER) return current * value;
    // The value is a fraction of the current stat: 0.2 takes 50 to 60, where MULTIPLIER would take
    // it to 10.
    if (type == ModifierType::OFFSET_PERCENT) return current + current * value;
    // What remains is OVERRIDE, which ignores the current value.
    return value;
}

}  // namespace

float GetStatValue(const StatTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second.m_Value;
}

void ApplyStatModifier(StatTable& table, std::string_view key, float value, ModifierType type,
                       std::optional<StatRange> clamp) {
    auto found = table.find(key);
    if (found == table.end()) {
        // A relative change has nothing to work on when the stat is missing, so it is reported and
        // no entry is created.
        if (type == ModifierType::MULTIPLIER) return Log::Error("Can't multiply on {}", key);
        if (type == ModifierType::OFFSET_PERCENT) return Log::Error("Can't offset percent on {}", key);
        // The new stat starts from 0, so an offset of 5 leaves it at 5.
        found = table.emplace(key, GameStat{}).first;
    }
    float& stat = found->second.m_Value;
    stat = Modified(stat, value, type);
    // The range may be upside down, as with life under a negative total, and then its lower end is tried first.
    if (clamp) stat = stat < clamp->min ? clamp->min : std::min(stat, clamp->max);
}

const GameFeature* FindFeature(const FeatureTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

void ApplyFeature(FeatureTable& table, std::string_view key, std::vector<float> parameters) {
    // New parameters replace the old ones. An empty list still creates the entry, and FindFeature
    // then reports the feature as on.
    table[std::string(key)].m_Parameters = std::move(parameters);
}

std::string GetFormatedStatValue(float value, const StatFormatData& format, bool isMultiplier) {
    // As percentages, a multiplier of 0.8 becomes -20 and a plain 0.8 becomes 80.
    if (format.m_FormatToPercent) value = (isMultiplier ? value - 1 : value) * 100;
    // Without a sign only the size is shown, so that -20 reads as 20 and the description's words
    // must say which way it goes.
    if (!format.m_FormatDisplaySign) value = std::abs(value);
    const char* sign = format.m_FormatDisplaySign && value > 0 ? "+" : "";
    return sign + FixedText(value, format.m_FormatDigitCount) + (format.m_FormatToPercent ? "%" : "");
}

float GetWaveDuration(float distance) {
    // The first listed speed serves as the base, so the list must not be empty.
    return GetWaveDuration(distance, RemoteClasses::EnemyBalancing::GetConfig().enemySpeeds.front());
}

float GetWaveDuration(float distance, float speed) {
    // The wave's end starts kSpawnDistance beyond its length and stops kStrikingDistance short of
    // the hero: a length of 15 at speed 4 gives (15 + 7 - 2) / 4 = 5.
    return (distance + kSpawnDistance - kStrikingDistance) / speed;
}

}  // namespace brindlemar::GameSystem
