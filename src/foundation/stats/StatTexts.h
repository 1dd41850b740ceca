#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brindlemar {

/// "12 (+3)": a stat followed, in the bonus colour, by what the next level changes.
std::string WithUpgradePreview(std::string_view value, std::string_view change);

/// A weapon's numbers, with the preview when those of its next level are given.
std::string FormatDamage(float damage, std::optional<float> next = {});
std::string FormatCooldown(float seconds, std::optional<float> next = {});

}  // namespace brindlemar
