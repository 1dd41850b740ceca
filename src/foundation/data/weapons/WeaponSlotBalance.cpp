/*
 * Derives the strength and prices of a weapon slot from one balancing record. Damage and cooldown
 * compound with the level, Power joins them into damage per second, and the costs turn power into
 * currency through the world's scByPowerUnits and the price multiplier. The price methods then
 * round those costs down.
 */
#include "foundation/data/weapons/WeaponSlotBalance.h"

#include <cmath>

#include "engine/math/Numbers.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar {

using RemoteClasses::WeaponBalancing;

// A record that was passed in is borrowed, so it must outlive the calls made on this struct.
const WeaponBalancing& WeaponSlotBalance::Balancing() const {
    return record ? *record : WeaponBalancing::GetConfig();
}

float WeaponSlotBalance::Damage(int level) const {
    const WeaponBalancing& balancing = Balancing();
    // The first slot has no meta factor, so the table starts at the second: slot 2 reads element
    // 1.
    const float base = balancing.damageBase[worldIndex] * (slot > 0 ? balancing.damageMetaFactor[slot - 1] : 1);
    return Arithmetic::Compound(base, balancing.damageIntraFactor, std::max(level, 0));
}

float WeaponSlotBalance::Cooldown(int level) const {
    const WeaponBalancing& balancing = Balancing();
    return Arithmetic::Compound(balancing.cooldowns[slot], balancing.cooldownIntraFactor, std::max(level, 0));
}

float WeaponSlotBalance::UnlockCost() const {
    // Leaving early also keeps slot - 1 from pointing before the table below.
    if (slot == 0) return 0;
    const WeaponBalancing& balancing = Balancing();
    const float worth = ClampedAt(balancing.scByPowerUnits, worldIndex) * Power(0);
    return balancing.unlockPriceDiscounts[slot - 1] * (balancing.priceMultiplier * worth);
}

int WeaponSlotBalance::UnlockPrice() const {
    return Arithmetic::FloorPrice(UnlockCost(), Balancing().unlockPriceRoundValue);
}

float WeaponSlotBalance::UpgradeCost(int level) const {
    const WeaponBalancing& balancing = Balancing();
    // An upgrade is charged by the power it adds: going from 10 to 12 pays for 2.
    const float worth = (Power(level + 1) - Power(level)) * ClampedAt(balancing.scByPowerUnits, worldIndex);
    return worth * balancing.priceMultiplier * balancing.upgradePriceDiscounts[slot];
}

int WeaponSlotBalance::UpgradePrice(int level) const {
    // Once both powers are past the largest float their difference is not a number, and would read as free.
    if (std::isinf(Power(level + 1))) return kIntMax;
    return Arithmetic::FloorPrice(UpgradeCost(level), Balancing().upgradePriceRoundValue);
}

}  // namespace brindlemar
