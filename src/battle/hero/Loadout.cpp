/*
 * Turns the weapons a player has into weapon components on the hero. The weapon mode picks one of
 * two builders: one reads the world's own list, the other looks up the key saved for each slot.
 * Both give either a complete WeaponSetup or nothing, so the loop that equips needs no knowledge
 * of where a weapon came from. A setup gets its pools and then its component, while a slot with
 * nothing is disabled on the board.
 */
#include "battle/hero/Loadout.h"

#include <optional>

#include "battle/damagers/CombatDamager.h"
#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "battle/weapons/WeaponSetup.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/pools/PoolingManager.h"
#include "foundation/save/SaveManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/weapons/WeaponCollection.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"

namespace brindlemar {
namespace {

constexpr float kSlotBrightness = 1.25f;
constexpr int kProjectilesInAdvance = 5;
constexpr int kEffectsInAdvance = 1;

// The slot must be a valid index into the world's weapons. Damage and cooldown are asked of the
// upgrade manager for this slot, so the setup holds the values as they stand at the time of
// equipping.
std::optional<WeaponSetup> FixedWeapon(const WorldData& world, int slot) {
    const WeaponData& weapon = *world.m_Weapons[slot];
    if (!weapon.IsUnlocked()) return std::nullopt;
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    return WeaponSetup{.key = weapon.m_Key,
                       .icon = weapon.m_WeaponSprite,
                       .iconAngle = weapon.m_WeaponSpriteAngle,
                       .damage = upgrades.GetWeaponDamage(weapon, slot),
                       .cooldown = upgrades.GetWeaponCooldown(weapon, slot),
                       .damager = weapon.m_DamagerPrefab,
                       .treadmillBullet = weapon.m_TreadmillBulletPrefab};
}

/// Also gives the board's slot the colour of its tier.
std::optional<WeaponSetup> CollectibleWeapon(int worldIndex, int slot) {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    const std::string key = SaveManager::Instance()->GetWeaponShardableSlot(worldIndex, slot).value_or("");
    const WeaponShardableData* found = upgrades.GetWeaponShardable(key);
    const bool slotHasTier = upgrades.GetWeaponMode() == WeaponMode::WEAPON_VARIANT;
    // With slot tiers the colour depends on the slot number alone, so slot 2 takes the colour of
    // tier 2 even when it holds no weapon. Otherwise the tier comes from the weapon, and a slot
    // without one keeps its colours. The condition also guarantees that found is not null where
    // its tier is read.
    if (slotHasTier || found) {
        const Color color =
            upgrades.GetWeaponShardableTierColor(slotHasTier ? slot : found->m_TierIndex) * kSlotBrightness;
        BottomGP::Instance()->GetWeaponSlot(slot)->OverrideColors(color, color);
    }
    // This has to come after the colouring, or an empty slot would miss its tier colour.
    if (!found) return std::nullopt;
    const WeaponShardableData& weapon = *found;
    return WeaponSetup{.key = key,
                       .icon = weapon.m_Icon,
                       .iconAngle = weapon.m_IconAngle,
                       .damage = weapon.GetDamage(),
                       .cooldown = weapon.GetCooldown(),
                       .damager = weapon.m_DamagerPrefab,
                       .treadmillBullet = weapon.m_TreadmillBulletPrefab};
}

// The pool is named by the weapon's key, so two slots with the same key refer to the same pool.
// The create function holds its own copy of the damager template, because the setup passed in
// lasts for only one turn of the caller's loop.
void CreatePools(const WeaponSetup& weapon) {
    PoolingManager& pools = *PoolingManager::Instance();
    pools.CreateOrModifyPoolByName<CombatDamager>(
        weapon.key, {.create = [damager = weapon.damager] { return damager.Spawn(); },
                     .onGet = [](CombatDamager& damager) { damager.Object().SetActive(true); },
                     .onRelease = [](CombatDamager& damager) { damager.Object().SetActive(false); },
                     .startSize = kProjectilesInAdvance});
    for (const Template<FXScript> effect : weapon.damager->GetEffects()) {
        if (effect) pools.CreateFXPool(effect, kEffectsInAdvance);
    }
}

}  // namespace

std::vector<Handle<CombatUnit_CharacterWeapon>> EquipWeapons(CombatUnit_Character& hero, int worldIndex,
                                                             const WorldData& world) {
    const bool isFixed = UpgradeManager::Instance()->GetWeaponMode() == WeaponMode::CONTROL;
    // The size is set up front so that an index is also a slot number. With four weapons and slot
    // 1 locked, entry 1 stays null and the others remain at 0, 2 and 3.
    std::vector<Handle<CombatUnit_CharacterWeapon>> weapons(isFixed ? Count(world.m_Weapons)
                                                                    : WeaponCollection::kSlotCount);
    for (int slot = 0; slot < Count(weapons); ++slot) {
        const auto setup = isFixed ? FixedWeapon(world, slot) : CollectibleWeapon(worldIndex, slot);
        if (!setup) {
            BottomGP::Instance()->GetWeaponSlot(slot)->SetEnabled(false);
            continue;
        }
        // The pools come before the component, so they exist by the time the weapon is
        // initialised.
        CreatePools(*setup);
        weapons[slot] = &hero.Object().Add<CombatUnit_CharacterWeapon>();
        weapons[slot]->Init(hero, slot, *setup);
    }
    return weapons;
}

}  // namespace brindlemar
