#pragma once

namespace brindlemar {

namespace RemoteClasses {
struct WeaponBalancing;
}

/// Strength and soft-currency prices, level by level, of what stands in one of a world's three weapon slots: a fixed
/// weapon, or the variants of that tier.
struct WeaponSlotBalance {
    int worldIndex = 0;
    int slot = 0;
    /// None for the record in force.
    const RemoteClasses::WeaponBalancing* record = nullptr;

    float Damage(int level) const;
    float Cooldown(int level) const;
    /// Damage per second, which is what prices are made from.
    float Power(int level) const { return 1 / Cooldown(level) * Damage(level); }

    /// Before it is rounded down to a whole number of steps, and after.
    float UnlockCost() const;
    int UnlockPrice() const;
    /// From that level to the next, with no regard to a maximum.
    float UpgradeCost(int level) const;
    int UpgradePrice(int level) const;

private:
    const RemoteClasses::WeaponBalancing& Balancing() const;
};

}  // namespace brindlemar
