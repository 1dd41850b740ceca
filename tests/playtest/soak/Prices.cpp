/*
 * Asks the game's managers and its remote config for prices and prizes, and puts each one that
 * comes out below one into words. PricesBelowOne picks the checks by the weapon mode, then adds
 * the hero's life, evolving and the wheel. The helpers write to one shared Findings, so the lines
 * come back in the order of the checks.
 */
#include "playtest/soak/Prices.h"

#include <fmt/format.h>

#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/AllRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr int kWeaponSlots = 3;

struct Findings {
    std::vector<std::string> found;

    void Check(int amount, const std::string& what) {
        // An amount of 1 passes, while 0 and -5 are reported, the latter as in "evolving is -5".
        if (amount < 1) found.push_back(fmt::format("{} is {}", what, amount));
    }
};

void FixedWeapons(Findings& findings, const UpgradeManager& upgrades, const WorldData& world) {
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        // The first weapon is given.
        if (slot > 0) findings.Check(upgrades.GetWeaponUnlockPrice(slot), fmt::format("unlocking weapon {}", slot + 1));
        const WeaponData& weapon = *world.m_Weapons.at(slot);
        if (!upgrades.IsWeaponLevelMax(weapon))
            findings.Check(upgrades.GetWeaponUpgradePrice(weapon, slot), fmt::format("upgrading weapon {}", slot + 1));
    }
}

void VariantSlots(Findings& findings, const UpgradeManager& upgrades, int world) {
    const auto& variant = RemoteClasses::WeaponVariant::GetConfig();
    findings.Check(variant.premiumHCUnlockPrice, "unlocking the last slot with gems");
    findings.Check(variant.premiumHCUpgradePrice, "a payment of the last slot in gems");
    // With its payments in gems, the last slot has no price in coins.
    for (int slot = 0; slot < (variant.premiumWithHC ? kWeaponSlots - 1 : kWeaponSlots); ++slot) {
        if (slot > 0)
            findings.Check(upgrades.GetWeaponVariantUnlockPrice(world, slot),
                           fmt::format("unlocking slot {}", slot + 1));
        // Only the payment at the slot's saved level is checked, not those of later levels. Levels
        // and slots are worded from 1, so a saved level 0 reads as level 1.
        const int level = SaveManager::Instance()->GetWeaponVariantSlotLevel(world, slot);
        findings.Check(upgrades.GetWeaponVariantUpgradePrice(world, level, slot),
                       fmt::format("a payment of slot {} at level {}", slot + 1, level + 1));
    }
}

}  // namespace

std::vector<std::string> PricesBelowOne() {
    const Handle<UpgradeManager> upgrades = UpgradeManager::Instance();
    const Handle<GameManager> game = GameManager::Instance();
    // An empty answer from here means that no price could be asked for, not that the prices were
    // in order.
    if (!upgrades || !game) return {};
    Findings findings;
    switch (upgrades->GetWeaponMode()) {
        case WeaponMode::CONTROL: FixedWeapons(findings, *upgrades, game->GetWorld()); break;
        case WeaponMode::WEAPON_VARIANT: VariantSlots(findings, *upgrades, game->GetWorldIndex()); break;
        case WeaponMode::WEAPON_SHARDABLE:
            // Once normal summons are maxed out their price is skipped, as FixedWeapons does for a
            // weapon at its highest level. The premium price is checked regardless.
            if (!upgrades->IsWeaponShardableNormalInvokeMaxOut())
                findings.Check(upgrades->GetWeaponShardableNormalInvokePrice(), "a normal summon");
            findings.Check(RemoteClasses::WeaponShardable::GetConfig().premiumInvokePrice, "a premium summon");
            break;
    }
    if (upgrades->GetWeaponMode() != WeaponMode::WEAPON_SHARDABLE && !upgrades->IsLifeLevelMax())
        findings.Check(upgrades->GetLifePrice(), "upgrading the hero's life");
    findings.Check(upgrades->GetEvolvePrice(), "evolving");

    const Handle<WheelOfFortuneManager> wheel = WheelOfFortuneManager::Instance();
    // MutateConfigValues sets this switch along with some of its price changes; while it is off, a
    // prize below one goes unreported.
    if (wheel && RemoteClasses::WheelOfFortune::GetConfig().enableSystem) {
        for (const WheelOfFortunePrize* prize : wheel->GetPrizes())
            findings.Check(prize->GetAmount(WheelSpin::Next), "a prize of the wheel");
    }
    return findings.found;
}

}  // namespace brindlemar
