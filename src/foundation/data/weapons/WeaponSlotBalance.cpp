#include "foundation/data/weapons/WeaponSlotBalance.h"

#include <cmath>

#include "engine/math/Numbers.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar {

using RemoteClasses::WeaponBalancing;

const WeaponBalancing& WeaponSlotBalance::Balancing() const {
    return record ? *record : WeaponBalancing::GetConfig();
}

float WeaponSlotBalance::Damage(int level) const {
    const WeaponBalancing& balancing = Balancing();
    const float base = balancing.damageBase[worldIndex] * (slot > 0 ? balancing.damageMetaFactor[slot - 1] : 1);
    return Arithmetic::Compound(base, balancing.damageIntraFactor, std::max(level, 0));
}

float WeaponSlotBalance::Cooldown(int level) const {
    const WeaponBalancing& balancing = Balancing();
    return Arithmetic::Compound(balancing.cooldowns[slot], balancing.cooldownIntraFactor, std::max(level, 0));
}

int WeaponSlotBalance::UnlockPrice() const {
    if (slot == 0) return 0;
    const WeaponBalancing& balancing = Balancing();
    const float worth = ClampedAt(balancing.scByPowerUnits, worldIndex) * Power(0);
    const float price = balancing.unlockPriceDiscounts[slot - 1] * (balancing.priceMultiplier * worth);
    return Arithmetic::FloorPrice(price, balancing.unlockPriceRoundValue);
}

int WeaponSlotBalance::UpgradePrice(int level) const {
    const WeaponBalancing& balancing = Balancing();
    const float next = Power(level + 1);
    // Once both powers are past the largest float their difference is not a number, and would read as free.
    if (std::isinf(next)) return kIntMax;
    const float worth = (next - Power(level)) * ClampedAt(balancing.scByPowerUnits, worldIndex);
    const float price = worth * balancing.priceMultiplier * balancing.upgradePriceDiscounts[slot];
    return Arithmetic::FloorPrice(price, balancing.upgradePriceRoundValue);
}

}  // namespace brindlemar
