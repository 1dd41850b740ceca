/*
 * Ties each kind of menu quest to the manager event it counts and to the conditions under which it
 * can be offered. IsElligible looks at the weapon mode and at what is left to unlock or upgrade,
 * while Watch subscribes once the quest starts.
 */
#include "meta/quests/MenuQuests.h"

#include "engine/content/Fields.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {
namespace {

bool IsMode(WeaponMode mode) {
    return UpgradeManager::Instance()->GetWeaponMode() == mode;
}

}  // namespace

bool DailyQuest_UnlockWeapon::IsElligible() const {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    // Outside CONTROL the answer rests on the shardable weapons alone. In CONTROL, unlocking
    // either weapon 1 or weapon 2 is enough to rule the quest out.
    if (!IsMode(WeaponMode::CONTROL)) return upgrades.IsWeaponShardableUnlockable();
    return !upgrades.IsWeaponUnlocked(1) && !upgrades.IsWeaponUnlocked(2);
}

Subscription DailyQuest_UnlockWeapon::Watch() {
    return CountEvery(UpgradeManager::Instance()->onWeaponUnlock);
}

bool DailyQuest_UpgradeWeapon::IsElligible() const {
    // Other modes always allow this quest; WEAPON_SHARDABLE needs a weapon that can be upgraded.
    return !IsMode(WeaponMode::WEAPON_SHARDABLE) || UpgradeManager::Instance()->IsWeaponShardableUpgradable();
}

Subscription DailyQuest_UpgradeWeapon::Watch() {
    return CountEvery(UpgradeManager::Instance()->onWeaponUpgrade);
}

void DailyQuest_UpgradeCharacter::Describe(Fields& fields) {
    DailyQuest::Describe(fields);
    fields("statType", m_StatType);
}

bool DailyQuest_UpgradeCharacter::IsElligible() const {
    return !IsMode(WeaponMode::WEAPON_SHARDABLE);
}

Subscription DailyQuest_UpgradeCharacter::Watch() {
    return UpgradeManager::Instance()->onCharacterUpgrade.Subscribe([this](CharacterStatType stat, int) {
        // The event covers all stats, so upgrades of the others are ignored.
        if (stat == m_StatType) CountOne();
    });
}

bool DailyQuest_GetPermaCards::IsElligible() const {
    if (IsMode(WeaponMode::WEAPON_SHARDABLE)) return false;
    const PermaCardManager& cards = *PermaCardManager::Instance();
    // Enough cards must still be locked to reach the goal: with a goal of 3 and 2 locked cards the
    // quest is not offered.
    return cards.IsUnlocked() && cards.GetLockedCount() >= Goal();
}

Subscription DailyQuest_GetPermaCards::Watch() {
    return CountEvery(PermaCardManager::Instance()->onPermaCardUnlock);
}

}  // namespace brindlemar
