/*
 * Tests the shardable switch first and the variant switch second, and falls back to the fixed
 * weapons when neither is on.
 */
#include "foundation/data/weapons/WeaponMode.h"

#include "foundation/remote/WeaponRecords.h"

namespace brindlemar {

WeaponMode ConfiguredWeaponMode() {
    return WeaponModeWith(RemoteClasses::WeaponShardable::GetConfig());
}

WeaponMode WeaponModeWith(const RemoteClasses::WeaponShardable& shardable) {
    if (shardable.enableSystem) return WeaponMode::WEAPON_SHARDABLE;
    if (RemoteClasses::WeaponVariant::GetConfig().enableSystem) return WeaponMode::WEAPON_VARIANT;
    return WeaponMode::CONTROL;
}

}  // namespace brindlemar
