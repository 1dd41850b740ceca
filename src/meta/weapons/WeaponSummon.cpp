/*
 * Carries out a single summon: DrawUnlock may add one new weapon, then DrawShards fills the rest
 * of the results with shards. That order matters, because the new weapon takes one place in the
 * count and can itself receive shards. The growing unlock chance is kept in the save per world and
 * offer, so it outlives the object.
 */
#include "meta/weapons/WeaponSummon.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "platform/Log.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponShardable;
using WeaponCollection::Weapons;

// Tier indices start at 0, so tier two is 1.
constexpr int kTierTwo = 1;

int WorldIndex() {
    return GameManager::Instance()->GetWorldIndex();
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Weapons WeaponSummon::Offered(WeaponShardableOffer offer) {
    Weapons weapons = WeaponCollection::All();
    std::erase_if(weapons, [offer](const WeaponShardableData* weapon) {
        // Keeps a weapon when its being premium matches the offer's being premium, so the two
        // offers split the world's list without overlap.
        return (weapon->m_TierIndex >= WeaponShardableData::kPremiumTier) != (offer == WeaponShardableOffer::PREMIUM);
    });
    return weapons;
}

// Also true for an offer that has no weapons at all, since none_of holds for an empty list.
bool WeaponSummon::IsMaxOut(WeaponShardableOffer offer) {
    return std::ranges::none_of(Offered(offer), &WeaponShardableData::IsElligible);
}

int WeaponSummon::PriceLevel() {
    return SaveManager::Instance()->GetWeaponShardablePriceLevel(WorldIndex());
}

int WeaponSummon::NormalPrice() {
    // scRewardBases is indexed by world and needs an entry for each.
    const int reward = RemoteClasses::GeneralBalancing::GetConfig().scRewardBases[WorldIndex()];
    return WeaponShardable::GetConfig().NormalInvokePrice(reward, PriceLevel());
}

void WeaponSummon::DrawUnlock() {
    const Pools owned = Eligible(Ownership::Unlocked);
    const Pools locked = Eligible(Ownership::Locked);
    const UnlockRule rule = RuleFor(owned);
    // With nothing left to unlock, the roll is skipped and the level still goes up.
    if (locked.IsEmpty() || !RollUnlock(rule, owned)) {
        SetProbaLevel(SaturatingAdd(ProbaLevel(), 1));
        return;
    }

    SetProbaLevel(0);
    const float tierOneProba = WeaponShardable::GetConfig().normalTierOneUnlockProba;
    // The barred and forced tier one rules both end in the common pool. For a premium summon that
    // pool holds its own tiers, because Eligible puts only tier two in the rare one.
    const Weapons& pool = rule == UnlockRule::TierTwoAllowed  ? locked.Choose(tierOneProba)
                          : rule == UnlockRule::ForcedTierTwo ? locked.rare
                                                              : locked.common;
    if (pool.empty()) return;
    const WeaponShardableData* weapon = Random::Pick(pool);
    if (rule == UnlockRule::ForcedTierOne) m_TutorialWeapon = weapon;
    WeaponCollection::Unlock(*weapon);
    m_Results.push_back({.weapon = weapon, .isNew = true});
}

// Counts the results so far, so with a count of 10 and one unlock it gives 9 shards. The pools are
// rebuilt each round because a shard may be the last that a weapon can take; once none is left,
// the summon ends with fewer results.
void WeaponSummon::DrawShards(int count) {
    while (Count(m_Results) < count) {
        const Pools owned = Eligible(Ownership::Unlocked);
        if (owned.IsEmpty()) return;
        const auto* weapon = Random::Pick(owned.Choose(WeaponShardable::GetConfig().normalTierOneUpgradeProba));
        WeaponCollection::GiveShard(*weapon);
        m_Results.push_back({.weapon = weapon});
    }
}

// Returns a reference to one of its own lists, so the Pools object must outlive its use. When both
// are empty the result is the empty rare list.
const Weapons& WeaponSummon::Pools::Choose(float commonProba) const {
    if (common.empty()) return rare;
    return rare.empty() || Random::Chance(commonProba) ? common : rare;
}

WeaponSummon::Pools WeaponSummon::Eligible(Ownership ownership) const {
    Pools pools;
    for (const WeaponShardableData* weapon : Offered(m_Offer)) {
        if (!weapon->IsElligible() || weapon->IsUnlocked() != (ownership == Ownership::Unlocked)) continue;
        (weapon->m_TierIndex == kTierTwo ? pools.rare : pools.common).push_back(weapon);
    }
    return pools;
}

// The order of the tests decides. Tier one is forced when the player owns exactly one weapon that
// can still take shards and the level is 1. Owning an eligible tier two weapon allows that tier at
// any price level. Otherwise the thresholds apply: with a minimum of 5 and a maximum of 10, levels
// 0 to 4 bar tier two, 5 to 9 allow it and 10 upwards force it.
WeaponSummon::UnlockRule WeaponSummon::RuleFor(const Pools& owned) const {
    const auto& config = WeaponShardable::GetConfig();
    if (m_Offer == WeaponShardableOffer::PREMIUM) return UnlockRule::TierTwoBarred;
    if (Count(owned.common) + Count(owned.rare) == 1 && ProbaLevel() == 1) return UnlockRule::ForcedTierOne;
    if (!owned.rare.empty()) return UnlockRule::TierTwoAllowed;
    if (PriceLevel() >= config.maxTierTwoUnlockLevel) return UnlockRule::ForcedTierTwo;
    return PriceLevel() >= config.minTierTwoUnlockLevel ? UnlockRule::TierTwoAllowed : UnlockRule::TierTwoBarred;
}

bool WeaponSummon::RollUnlock(UnlockRule rule, const Pools& owned) const {
    const auto& config = WeaponShardable::GetConfig();
    const float grown = config.minUnlockProba + config.unlockProbaInc * static_cast<float>(ProbaLevel());
    // With a minimum of 0.2, a step of 0.1 and a maximum of 0.5, level 0 gives 0.2, level 2 gives
    // 0.4 and level 3 onwards 0.5.
    const float chance = grown < config.minUnlockProba ? config.minUnlockProba : std::min(grown, config.maxUnlockProba);
    const bool isForced = rule == UnlockRule::ForcedTierOne || rule == UnlockRule::ForcedTierTwo;
    Log::Info("Check unlock : {} / is forced ? {} / tier one ? {} / invoke level ? {} / proba level ? {}", chance,
              BoolText(isForced), BoolText(rule == UnlockRule::ForcedTierOne), PriceLevel(), ProbaLevel());
    // A player with no eligible weapon gets an unlock without a roll, as there would be nothing to
    // give shards to.
    return isForced || owned.IsEmpty() || Random::Chance(chance);
}

int WeaponSummon::ProbaLevel() const {
    return SaveManager::Instance()->GetWeaponShardableOfferProbaLevel(WorldIndex(), static_cast<int>(m_Offer));
}

void WeaponSummon::SetProbaLevel(int level) const {
    SaveManager::Instance()->SetWeaponShardableOfferProbaLevel(WorldIndex(), static_cast<int>(m_Offer), level);
}

}  // namespace brindlemar
