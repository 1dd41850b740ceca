#pragma once

namespace brindlemar {

/// Which weapon system the game runs: fixed weapons, summoned collectibles, or one slot of variants for each tier.
enum class WeaponMode { CONTROL, WEAPON_SHARDABLE, WEAPON_VARIANT };

}  // namespace brindlemar
