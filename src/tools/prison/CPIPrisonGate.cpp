/*
 * Runs a breakable gate that fights on the hero's team, and the weapon choice that can hide the
 * hero meanwhile. Waking sets its life and subscribes to phase changes, and the game phase then
 * starts the alarm, the kill effects and the unit itself. A hit passes the share of life lost to
 * the deformations. Death replaces the container with shards and leaves the rest to a routine,
 * which changes the hero's attack range and destroys the gate last.
 */
#include "tools/prison/CPIPrisonGate.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit_AttackBehaviour.h"
#include "battle/units/Teams.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "tools/prison/CPIPrisonGateShard.h"
#include "tools/prison/CPISkinDeformation.h"
#include "tools/prison/CPISoundManager.h"
#include "tools/prison/CPIWeaponChoiceView.h"

namespace brindlemar {

namespace {

constexpr float kVanishDelay = 0.5f;

void ShowHero(bool shown) {
    if (CombatUnit* hero = GameManager::Instance()->GetCharacter()) hero->Object().SetActive(shown);
}

}  // namespace

void CPIPrisonGate::Describe(Fields& fields) {
    CombatUnit::Describe(fields);
    fields("life", m_Life);
    fields("deformations", m_Deformations);
    fields("shardAmount", m_ShardAmount);
    fields("shardPrefabs", m_ShardPrefabs);
    // ThrowShards picks from this list for every shard, so it must hold at least one template.
    fields.Check("shardPrefabs", !m_ShardPrefabs.empty(), "needs a template");
    fields("shardXRange", m_ShardXRange);
    fields("shardYRange", m_ShardYRange);
    fields("shotRange", m_ShotRange);
    fields("container", m_Container);
    fields("dieFX", m_DieFX);
}

void CPIPrisonGate::OnWake() {
    CombatUnit::OnWake();
    SendStatModifier("TotalLife", m_Life, ModifierType::OVERRIDE);
    Listen(FSMManager::onGamePhaseChanged, this, &CPIPrisonGate::OnGamePhaseChanged);
}

void CPIPrisonGate::OnGamePhaseChanged(GamePhase, GamePhase phase) {
    if (phase == GamePhase::GAME) {
        m_Kills = CombatManager::Instance()->onUnitKilled.Subscribe(this, &CPIPrisonGate::OnUnitKilled);
        CPISoundManager::Instance()->PlayMusicLoop("Prison_Alarm");
        Play(kHeroTeam, kEnemyTeam, {}, {});
    } else if (phase != GamePhase::PREPARATION) {
        // Coming back to PREPARATION leaves the subscription as it is; other phases outside the
        // game end the kill effects.
        m_Kills.Cancel();
    }
}

void CPIPrisonGate::OnUnitKilled(const CombatUnit& unit) const {
    if (unit.GetTeamId() == kEnemyTeam) m_DieFX.SpawnAt(unit.Object().Position());
}

void CPIPrisonGate::OnFrame() {
    CombatUnit::OnFrame();
    if (Input::WasKeyPressed("Z")) OfferWeaponChoice();
}

void CPIPrisonGate::OfferWeaponChoice() {
    ShowHero(false);
    // Subscribing comes before showing, and the handle is kept in a member so that the callback
    // can cancel it. It therefore answers a single hide, and a later one needs another call to
    // bring the hero back.
    m_WeaponChosen = CPIWeaponChoiceView::onHide.Subscribe([this] {
        m_WeaponChosen.Cancel();
        CPISoundManager::Instance()->PlaySFX("Prison_Select");
        ShowHero(true);
    });
    CPIWeaponChoiceView::Instance()->Show();
}

void CPIPrisonGate::TakeDamage(CombatUnit* from, float damage) {
    CombatUnit::TakeDamage(from, damage);
    // The base call has already taken the damage, so this sees the life after the hit: with a
    // quarter left, each deformation gets 1 - 0.25 = 0.75.
    for (const auto& deformation : m_Deformations) deformation->SetDeformationPercent(1 - GetLifePercent());
    // A first hit that breaks the gate must not start a loop that nothing would stop.
    if (IsAlive() && !std::exchange(m_IsPlayingHitLoop, true))
        CPISoundManager::Instance()->PlaySFXLoop("Prison_GateHit");
}

void CPIPrisonGate::Die() {
    CombatUnit::Die();
    // Ends the loop that TakeDamage may have started, since no later hit will do it.
    CPISoundManager::Instance()->StopSFXLoop();
    CPISoundManager::Instance()->PlaySFX("Prison_GateExplosion");
    ThrowShards();
    Run(Vanish());
}

void CPIPrisonGate::ThrowShards() const {
    for (int i = 0; i < m_ShardAmount; ++i) {
        const Vec3 offset{Random::Range(m_ShardXRange), Random::Range(m_ShardYRange), 0};
        Random::Pick(m_ShardPrefabs).SpawnAt(Object().Position() + offset)->Play();
    }
}

Routine CPIPrisonGate::Vanish() {
    // Hides only the container, because the object itself must last until this routine has
    // finished.
    m_Container->SetActive(false);
    co_await GameSeconds(kVanishDelay);
    if (CombatUnit* hero = GameManager::Instance()->GetCharacter()) {
        hero->Object().Get<CombatUnit_AttackBehaviour>()->SetRange(m_ShotRange);
    }
    // Nobody else would bring the hero back from a weapon choice that is still open.
    while (CPIWeaponChoiceView::Instance()->IsVisible()) co_await NextFrame();
    Object().Destroy();
}

}  // namespace brindlemar
