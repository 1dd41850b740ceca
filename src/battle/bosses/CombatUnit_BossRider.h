#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/orbs/PieceOrbs.h"
#include "foundation/records/SpellEffect.h"

namespace brindlemar {

/// Fights in melee, with two specials on timers: it puts on armour, which takes damage before its life does, and it
/// stomps, which knocks pieces off the grid and back into the reserve.
class CombatUnit_BossRider : public CombatUnit_Boss {
public:
    void Describe(Fields& fields) override;
    void Init(Template<CharacterModel> model) override;
    void TakeDamage(CombatUnit* from, float damage) override;
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

private:
    void RefreshLife() override;
    bool CheckSpecialStateChange() override;
    void ArmorUp();
    void Stomp();

    /// As a fraction of the total life.
    float m_ArmorUpFactor = 0;
    float m_ArmorUpFrequency = 0;
    AnimState m_ArmorUpState;
    SpellEffect m_ArmorUpEffect;

    Handle<SceneObject> m_BackToReserveOrbSpot;
    Template<BossOrb_BlockToReserve> m_BackToReserveOrbPrefab;
    int m_StompBlockCount = 0;
    float m_StompFrequency = 0;
    AnimState m_StompState;
    SpellEffect m_StompEffect;
    float m_StompShakeCamDuration = 0;
    float m_StompShakeCamIntensity = 0;

    double m_LastArmorUpTime = 0;
    double m_LastStompTime = 0;
};

}  // namespace brindlemar
