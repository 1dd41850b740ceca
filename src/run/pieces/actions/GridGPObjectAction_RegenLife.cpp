/*
 * Heals the hero by an amount worked out ahead of the plays, at wake and again whenever a wave
 * starts.
 */
#include "run/pieces/actions/GridGPObjectAction_RegenLife.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "run/GameManager.h"

namespace brindlemar {

void GridGPObjectAction_RegenLife::Describe(Fields& fields) {
    fields("lifePercent", m_LifePercent);
    fields.Optional("regenEffectPrefab", m_RegenEffectPrefab);
}

void GridGPObjectAction_RegenLife::OnWake() {
    ComputeLifeOffset();
    // The call above covers a piece that wakes after a wave has started; this one keeps the amount
    // in step with later waves.
    Listen(GameManager::Instance()->onWaveStarted, [this](int) { ComputeLifeOffset(); });
}

void GridGPObjectAction_RegenLife::OnPlay(const FlowHit&) {
    CombatUnit_Character* hero = GameManager::Instance()->GetCharacter();
    // At full life neither the healing nor its effect is played.
    if (!hero || hero->GetLifePercent() >= 1) return;
    hero->SendStatModifier("Life", m_LifeOffset, ModifierType::OFFSET);
    if (m_RegenEffectPrefab) m_RegenEffectPrefab.SpawnAt(hero->Object().Position());
}

void GridGPObjectAction_RegenLife::ComputeLifeOffset() {
    m_LifeOffset = GameManager::Instance()->GetRegenLifeOffset() * m_LifePercent;
}

}  // namespace brindlemar
