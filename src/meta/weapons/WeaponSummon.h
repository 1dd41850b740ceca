#pragma once

#include "meta/weapons/WeaponCollection.h"
#include "ui/weapons/RevealedWeapon.h"

namespace brindlemar {

/// A normal summon draws among tiers one and two, a premium one among tier three.
enum class WeaponShardableOffer { NORMAL, PREMIUM };

/// One summon of mode `WEAPON_SHARDABLE` in the current world: first the chance of a new weapon, then shards for the
/// weapons that the player owns.
class WeaponSummon {
public:
    /// The weapons of the offer's tiers.
    static WeaponCollection::Weapons Offered(WeaponShardableOffer offer);
    /// Whether none of them can take another shard.
    static bool IsMaxOut(WeaponShardableOffer offer);
    /// Goes up with every normal summon.
    static int PriceLevel();
    static int NormalPrice();

    explicit WeaponSummon(WeaponShardableOffer offer) : m_Offer(offer) {}

    /// Each summon that unlocks nothing raises the next one's chance.
    void DrawUnlock();
    /// Until the summon has given `count` things, or nothing can take a shard.
    void DrawShards(int count);

    const RevealedWeapons& Results() const { return m_Results; }
    /// The second weapon that a new player is sure to get, if this summon gave it.
    const WeaponShardableData* TutorialWeapon() const { return m_TutorialWeapon; }

private:
    enum class Ownership { Locked, Unlocked };
    enum class UnlockRule { ForcedTierOne, ForcedTierTwo, TierTwoAllowed, TierTwoBarred };

    /// Weapons that can still take shards. Tier two is the rare half of a normal summon; a premium one has none.
    struct Pools {
        WeaponCollection::Weapons common;
        WeaponCollection::Weapons rare;

        bool IsEmpty() const { return common.empty() && rare.empty(); }
        /// Takes a random number only when there is a choice.
        const WeaponCollection::Weapons& Choose(float commonProba) const;
    };

    Pools Eligible(Ownership ownership) const;
    UnlockRule RuleFor(const Pools& owned) const;
    bool RollUnlock(UnlockRule rule, const Pools& owned) const;
    int ProbaLevel() const;
    void SetProbaLevel(int level) const;

    WeaponShardableOffer m_Offer;
    RevealedWeapons m_Results;
    const WeaponShardableData* m_TutorialWeapon = nullptr;
};

}  // namespace brindlemar
