#pragma once

namespace brindlemar {

namespace RemoteClasses {
struct WeaponShardable;
}

/// Which weapon system the game runs: fixed weapons, summoned collectibles, or one slot of variants for each tier.
enum class WeaponMode { CONTROL, WEAPON_SHARDABLE, WEAPON_VARIANT };

/// The mode that the remote switches choose; the shardable one wins when both are on.
WeaponMode ConfiguredWeaponMode();
/// The same with that shardable record.
WeaponMode WeaponModeWith(const RemoteClasses::WeaponShardable& shardable);

}  // namespace brindlemar
