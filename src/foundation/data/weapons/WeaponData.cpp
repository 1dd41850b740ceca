/*
 * Loads a weapon's definition and passes its unlocked state and level on to the save store. The
 * weapon keeps no copy of either, so each query reflects the store, and the key ties the asset to
 * its record.
 */
#include "foundation/data/weapons/WeaponData.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "run/flow/PathBullet.h"

namespace brindlemar {

void WeaponData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("weaponNameLocKey", m_WeaponNameLocKey);
    fields("weaponSprite", m_WeaponSprite);
    fields("weaponSpriteAngle", m_WeaponSpriteAngle);
    fields("damagerPrefab", m_DamagerPrefab);
    fields("treadmillBulletPrefab", m_TreadmillBulletPrefab);
    fields("unlockedAtStart", m_UnlockedAtStart);
}

bool WeaponData::IsUnlocked() const {
    // A starting weapon is unlocked without a saved record; the store is asked only about the
    // others.
    return m_UnlockedAtStart || SaveManager::Instance()->IsWeaponUnlocked(m_Key);
}

void WeaponData::Unlock() const {
    SaveManager::Instance()->UnlockWeapon(m_Key);
}

int WeaponData::GetLevel() const {
    return SaveManager::Instance()->GetWeaponLevel(m_Key);
}

void WeaponData::SetLevel(int level) const {
    // The level is handed over as given, so the caller has to keep it in range.
    SaveManager::Instance()->SetWeaponLevel(m_Key, level);
}

std::string WeaponData::GetLocalizedWeaponName() const {
    return GetTranslation(m_WeaponNameLocKey);
}

}  // namespace brindlemar
