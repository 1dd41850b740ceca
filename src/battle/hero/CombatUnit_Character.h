#pragma once

#include "battle/units/CombatUnit_MoveAttack.h"

namespace brindlemar {

class CharacterData;
class CombatUnit_AttackCharacterBehaviour;
class CombatUnit_CharacterWeapon;
class WorldData;

/// The player's fighter. It never strikes by itself: it throws the bullets that its weapons get back from the board.
class CombatUnit_Character : public CombatUnit_MoveAttack {
public:
    enum class FXType { BONUS_BULLET, ATTACK_TWICE };

    void Describe(Fields& fields) override;

    using CombatUnit_MoveAttack::Init;
    /// Equips the hero for a run, at full life.
    void Init(Template<CharacterModel> model, int worldIndex, const WorldData& world, const CharacterData& data);

    void TakeDamage(CombatUnit* from, float damage) override;
    void Die() override;
    /// Keeps the stats of the hero's own body and hands the rest to the weapons.
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;
    void EnableFeature(std::string_view key, const std::vector<float>& parameters) override;

    void MoveTo(Vec3 position, std::function<void()> onArrival);
    void Revive(float invulDuration, float lifeFraction);

    /// Throws one bullet that came back from the board; it is lost when no enemy is in range.
    void CreateDamagerOnWeapon(int weaponIndex);
    void CreateFX(FXType type);
    void CreateUpgradeFX();

    /// One entry for each weapon slot, null where it is locked or empty.
    const std::vector<Handle<CombatUnit_CharacterWeapon>>& GetWeapons() const { return m_Weapons; }
    const CharacterData* GetData() const { return m_CharacterData; }
    float GetWeaponRange() const;

private:
    void OnMoveEnded(bool reached) override;
    int GetHomeTeamId() const override { return kHeroTeam; }
    void OnWaveFinished();
    void OnUnitKilled(const CombatUnit& unit);

    CombatUnit_AttackCharacterBehaviour& Thrower() const;
    bool BlocksHit();
    void RegenLife(std::string_view fractionStat);
    Routine StayInvulnerable(float duration);

    Template<SceneObject> m_UpgradeFX;
    Template<SceneObject> m_HealFX;
    Template<SceneObject> m_BlockFX;
    Template<SceneObject> m_AutoReviveFX;
    Template<SceneObject> m_BonusBulletFX;
    Template<SceneObject> m_AttackTwiceFX;
    Template<SceneObject> m_InvulFX;

    const CharacterData* m_CharacterData = nullptr;
    std::vector<Handle<CombatUnit_CharacterWeapon>> m_Weapons;
    Vec3 m_Destination{0};
    std::function<void()> m_MoveCallback;
    int m_HitCount = 0;
    int m_AutoReviveCount = 0;
    bool m_IsInvul = false;
};

}  // namespace brindlemar
