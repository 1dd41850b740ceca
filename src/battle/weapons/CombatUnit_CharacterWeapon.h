#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/stats/GameStat.h"

namespace brindlemar {

class CombatUnit;
class CombatUnit_Character;
class GridGPWeaponSlot;
struct WeaponSetup;

/// One of the hero's weapons. It fills its cooldown, sends volleys through the board, and turns the bullets that come
/// back into projectiles.
class CombatUnit_CharacterWeapon : public Component {
public:
    /// What one volley is expected to be worth once it has been through the board.
    struct Estimate {
        float bullets = 0;
        float damageLifePercent = 0;
    };

    void Init(CombatUnit_Character& character, int index, const WeaponSetup& setup);
    void OnFrame() override;

    /// Fires a volley now and starts the cooldown again.
    void Play();
    void CreateDamager(CombatUnit& target);
    void GenerateTreadmillBullets(int count) const;
    Estimate Evaluate() const;

    void SendStatModifier(std::string_view key, float value, ModifierType type);
    /// Drops the features it does not know, and those meant for another slot.
    void EnableFeature(std::string_view key, const std::vector<float>& parameters);
    void DisableFeature(std::string_view key);

    float GetStat(std::string_view key) const;
    bool HasStat(std::string_view key) const { return m_Stats.contains(key); }
    bool HasFeature(std::string_view key) const { return m_Features.contains(key); }
    /// Null while the feature is off.
    const std::vector<float>* GetFeatureParams(std::string_view key) const;

    bool IsReady() const { return m_FillPercent >= 1; }
    int GetIndex() const { return m_Index; }
    const std::string& GetWeaponKey() const { return m_Key; }
    CombatUnit_Character& GetCharacter() const;
    float GetRange() const;

private:
    GridGPWeaponSlot& Slot() const;
    void SetFill(float fill);
    void ShowHindrance(std::string_view feature, bool shown) const;
    int BaseBulletCount() const;
    bool Roll(std::string_view probabilityStat) const;
    float DamageAgainst(const CombatUnit& target) const;
    Routine Fire();

    std::string m_Key;
    Handle<CombatUnit_Character> m_Character;
    int m_Index = 0;
    float m_FillPercent = 0;
    StatTable m_Stats;
    FeatureTable m_Features;
};

}  // namespace brindlemar
