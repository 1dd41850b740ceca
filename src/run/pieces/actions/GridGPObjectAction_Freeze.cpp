/*
 * Freezes each enemy, hurts it if the weapon has the damage stat, then heals the hero if it has
 * the regen stat.
 */
#include "run/pieces/actions/GridGPObjectAction_Freeze.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"

namespace brindlemar {
namespace {

constexpr std::string_view kDamageStat = "FreezeDamagePercent";
constexpr std::string_view kRegenStat = "FreezeRegenLife";

}  // namespace

float GridGPObjectAction_Freeze::EvaluateDamageLifePercent(const Estimate& estimate) const {
    return estimate.weapon.GetStat(kDamageStat) / estimate.countToPlay;
}

void GridGPObjectAction_Freeze::OnPlay(const FlowHit& hit) {
    const CombatUnit_CharacterWeapon& weapon = hit.weapon;
    for (CombatUnit* enemy : CombatManager::Instance()->GetUnits(kEnemyTeam)) {
        enemy->Freeze(weapon.GetStat("FreezeDuration"));
        // The share is of the life left, not of the total: at 0.1, an enemy with 50 of its 200
        // life loses 5.
        if (weapon.HasStat(kDamageStat))
            enemy->TakeDamage(nullptr, weapon.GetStat(kDamageStat) * enemy->GetStat("Life"));
    }
    // The healing goes by the hero's total life and comes once a play, however many enemies there
    // are.
    if (!weapon.HasStat(kRegenStat)) return;
    CombatUnit_Character& hero = weapon.GetCharacter();
    hero.SendStatModifier("Life", hero.GetStat("TotalLife") * weapon.GetStat(kRegenStat), ModifierType::OFFSET);
}

}  // namespace brindlemar
