#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class CombatDamager;
class PathBullet;

/// A fixed weapon of a world, bought and levelled with soft currency. Nothing here flushes the save store.
class WeaponData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    bool IsUnlocked() const;
    void Unlock() const;
    int GetLevel() const;
    void SetLevel(int level) const;
    std::string GetLocalizedWeaponName() const;

    std::string m_Key;
    std::string m_WeaponNameLocKey;
    Sprite m_WeaponSprite;
    float m_WeaponSpriteAngle = -30;
    Template<CombatDamager> m_DamagerPrefab;
    Template<PathBullet> m_TreadmillBulletPrefab;
    bool m_UnlockedAtStart = false;
};

}  // namespace brindlemar
