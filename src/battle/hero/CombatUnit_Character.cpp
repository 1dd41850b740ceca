/*
 * Runs the hero's stats, defences, revival, movement and throws. SendStatModifier is the hub: life
 * stays with the base class, the stats in kOwnStats go to m_Stats, and the rest pass to the attack
 * behaviour that Thrower returns. A blow goes through reflection, invulnerability, blocking and
 * reduction before the base class takes it, and Die may turn into Revive. Init must run first, as
 * it equips the weapons and subscribes to the wave and kill events that drive the bonuses and
 * regeneration.
 */
#include "battle/hero/CombatUnit_Character.h"

#include <algorithm>

#include "battle/hero/Loadout.h"
#include "battle/units/CombatManager.h"
#include "battle/weapons/CombatUnit_AttackCharacterBehaviour.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/stats/GameSystem.h"
#include "meta/upgrades/UpgradeManager.h"
#include "platform/Log.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

// The routing table for SendStatModifier: a key missing here, other than the two life keys, goes
// to the thrower and not to m_Stats.
constexpr std::string_view kOwnStats[] = {"DamageReduction",        "Armor",
                                          "DamageReflection",       "RegenLifeOnCrit",
                                          "RegenLifeOnKillPercent", "CriticalProbaWaveBonus",
                                          "DamageWaveBonus",        "FreezeDurationWaveBonus",
                                          "RegenLifeWaveBonus"};

bool IsLevelWon() {
    return FSMManager::Instance()->CurrentPhase() == GamePhase::SUCCESS;
}

// Hands the hero itself to Spawn, where LeaveBehind passes only a position. An unset effect gives
// null.
SceneObject* Wear(Template<SceneObject> effect, SceneObject& hero) {
    return effect ? effect.Spawn(&hero) : nullptr;
}

void LeaveBehind(Template<SceneObject> effect, const SceneObject& hero) {
    if (effect) effect.SpawnAt(hero.Position());
}

}  // namespace

void CombatUnit_Character::Describe(Fields& fields) {
    CombatUnit_MoveAttack::Describe(fields);
    // Thrower casts m_Attack without a test of its own and relies on this check.
    fields.Check("attack", dynamic_cast<CombatUnit_AttackCharacterBehaviour*>(m_Attack.Get()) != nullptr,
                 "must be a CombatUnit_AttackCharacterBehaviour");
    fields.Optional("upgradeFX", m_UpgradeFX);
    fields.Optional("healFX", m_HealFX);
    fields.Optional("blockFX", m_BlockFX);
    fields.Optional("autoReviveFX", m_AutoReviveFX);
    fields.Optional("bonusBulletFX", m_BonusBulletFX);
    fields.Optional("attackTwiceFX", m_AttackTwiceFX);
    fields.Optional("invulFX", m_InvulFX);
}

void CombatUnit_Character::Init(Template<CharacterModel> model, int worldIndex, const WorldData& world,
                                const CharacterData& data) {
    Init(model);
    m_CharacterData = &data;
    m_Weapons = EquipWeapons(*this, worldIndex, world);
    for (CombatUnit_CharacterWeapon* weapon : m_Weapons) {
        // Locked or empty slots are null and are skipped, but they stay in m_Weapons so that slot
        // indices still match.
        if (weapon) Thrower().RegisterWeapon(*weapon);
    }
    SendStatModifier("TotalLife", UpgradeManager::Instance()->GetLife(), ModifierType::OVERRIDE);
    Listen(GameManager::Instance()->onWaveFinished, [this](int) { OnWaveFinished(); });
    Listen(CombatManager::Instance()->onUnitKilled, this, &CombatUnit_Character::OnUnitKilled);
}

void CombatUnit_Character::SendStatModifier(std::string_view key, float value, ModifierType type) {
    // Taken before the change, so that the heal effect shows only if the value really rose.
    const float before = GetStat(key);
    CombatUnit_MoveAttack::SendStatModifier(key, value, type);
    if (key == "Life" || key == "TotalLife") {
        // OVERRIDE is left out, so setting total life in Init or life in Revive shows no healing.
        if (type != ModifierType::OVERRIDE && GetStat(key) > before) Wear(m_HealFX, Object());
    } else if (std::ranges::count(kOwnStats, key) > 0) {
        GameSystem::ApplyStatModifier(m_Stats, key, value, type);
    } else {
        Thrower().SendStatModifier(key, value, type);
    }
}

void CombatUnit_Character::EnableFeature(std::string_view key, const std::vector<float>& parameters) {
    if (key == "BlockEveryXHits" || key == "AutoRevive") {
        GameSystem::ApplyFeature(m_Features, key, parameters);
    } else {
        Thrower().EnableFeature(key, parameters);
    }
}

void CombatUnit_Character::TakeDamage(CombatUnit* from, float damage) {
    if (IsLevelWon()) return;
    // Reflects the full blow, before any block or reduction and even while the hero is
    // invulnerable: 20 damage at 0.25 sends back 5.
    if (from && HasStat("DamageReflection")) from->TakeDamage(this, damage * GetStat("DamageReflection"));
    // The reflection may have killed the last enemy, and a level that is won cannot be lost.
    if (IsLevelWon() || m_IsInvul) return;
    if (BlocksHit()) return LeaveBehind(m_BlockFX, Object());
    // The stat is a fraction, so 0.2 turns a blow of 50 into 40.
    CombatUnit_MoveAttack::TakeDamage(from, damage - damage * GetStat("DamageReduction"));
}

// Asking has a cost: it advances the hit counter and may spend armor, so it must be called just
// once for each blow.
bool CombatUnit_Character::BlocksHit() {
    const std::vector<float>* block = GetFeatureParams("BlockEveryXHits");
    // With a parameter of 3, the third counted hit is blocked and the count starts again. That
    // block returns early and spends no armor.
    if (block && ++m_HitCount >= RoundToInt(block->at(0))) {
        m_HitCount = 0;
        return true;
    }
    if (RoundToInt(GetStat("Armor")) <= 0) return false;
    // One point of armor absorbs one whole blow, whatever its size.
    SendStatModifier("Armor", -1, ModifierType::OFFSET);
    return true;
}

void CombatUnit_Character::Die() {
    const std::vector<float>* autoRevive = GetFeatureParams("AutoRevive");
    // The first parameter is the number of revivals and the second the share of life restored: {1,
    // 0.5} brings the hero back once at half life, and the next death is final.
    if (!autoRevive || m_AutoReviveCount >= RoundToInt(autoRevive->at(0))) {
        ShowIdle();  // A throw in progress is deaf to the death trigger.
        return CombatUnit_MoveAttack::Die();
    }
    ++m_AutoReviveCount;
    LeaveBehind(m_AutoReviveFX, Object());
    Revive(GameManager::Instance()->GetReviveInvulDuration(), autoRevive->at(1));
}

void CombatUnit_Character::Revive(float invulDuration, float lifeFraction) {
    m_IsAlive = true;
    SendStatModifier("Life", GetStat("TotalLife") * lifeFraction, ModifierType::OVERRIDE);
    m_LifeBar.SetVisible(true);
    Interrupt();
    ShowIdle();
    ChangeState(State::WAIT);
    // A hero who fell to the very blow that ended the wave still has to get to the chest.
    if (m_MoveCallback) WalkTo(m_Destination);
    RunToTheEnd(StayInvulnerable(invulDuration));
}

Routine CombatUnit_Character::StayInvulnerable(float duration) {
    m_IsInvul = true;
    // Held by handle and tested after the wait, because the effect may be gone by then.
    const Handle<SceneObject> effect = Wear(m_InvulFX, Object());
    co_await GameSeconds(duration);
    m_IsInvul = false;
    if (effect) effect->Destroy();
}

void CombatUnit_Character::OnUnitKilled(const CombatUnit& unit) {
    if (unit.GetTeamId() == kEnemyTeam) RegenLife("RegenLifeOnKillPercent");
}

void CombatUnit_Character::OnWaveFinished() {
    if (HasStat("CriticalProbaWaveBonus")) {
        SendStatModifier("CriticalProba", GetStat("CriticalProbaWaveBonus"), ModifierType::OFFSET);
    }
    if (HasStat("DamageWaveBonus")) {
        // The bonus is a fraction while the modifier is a factor, hence the added 1: 0.1 is sent
        // as 1.1.
        SendStatModifier("Damage", GetStat("DamageWaveBonus") + 1, ModifierType::MULTIPLIER);
    }
    if (HasStat("FreezeDurationWaveBonus")) {
        SendStatModifier("FreezeDuration", GetStat("FreezeDurationWaveBonus"), ModifierType::OFFSET);
    }
    RegenLife("RegenLifeWaveBonus");
}

void CombatUnit_Character::RegenLife(std::string_view fractionStat) {
    if (!HasStat(fractionStat)) return;
    // Both regeneration stats are fractions of total life: 0.05 of 200 restores 10. Going through
    // SendStatModifier also shows the heal effect if life rises.
    SendStatModifier("Life", GetStat("TotalLife") * GetStat(fractionStat), ModifierType::OFFSET);
}

void CombatUnit_Character::MoveTo(Vec3 position, std::function<void()> onArrival) {
    m_Destination = position;
    // A new order replaces the callback of a walk still under way, so only the latest one is left
    // to be called.
    m_MoveCallback = std::move(onArrival);
    Interrupt();
    WalkTo(position);
}

void CombatUnit_Character::OnMoveEnded(bool reached) {
    CombatUnit_MoveAttack::OnMoveEnded(reached);
    // The member is emptied before the call, so a callback may order another move without its new
    // callback being wiped. It runs whether or not the place was reached.
    if (const auto callback = std::exchange(m_MoveCallback, nullptr)) callback();
}

void CombatUnit_Character::CreateDamagerOnWeapon(int weaponIndex) {
    if (!HasIndex(m_Weapons, weaponIndex)) {
        Log::Error("Index out of range on weapon, index before clamp is {}", weaponIndex);
        if (m_Weapons.empty()) return;
        // With 3 slots, index 5 becomes 2 and -1 becomes 0. An empty list has returned already,
        // since it has no valid index to clamp to.
        weaponIndex = std::clamp(weaponIndex, 0, Count(m_Weapons) - 1);
    }
    CombatUnit_CharacterWeapon* weapon = m_Weapons[weaponIndex];
    if (!weapon) return Log::Error("Try to create bullet on null weapon on index {}", weaponIndex);

    CombatUnit* target = CombatManager::Instance()->FindNearestUnit(Object().Position(), kEnemyTeam, GetWeaponRange());
    // Leaves before the animation, so the hero does not swing at nothing.
    if (!target) return;
    Thrower().TriggerAttackAnim();
    weapon->CreateDamager(*target);
}

void CombatUnit_Character::CreateFX(FXType type) {
    LeaveBehind(type == FXType::BONUS_BULLET ? m_BonusBulletFX : m_AttackTwiceFX, Object());
}

void CombatUnit_Character::CreateUpgradeFX() {
    Wear(m_UpgradeFX, Object());
}

float CombatUnit_Character::GetWeaponRange() const {
    return Thrower().GetWeaponRange();
}

CombatUnit_AttackCharacterBehaviour& CombatUnit_Character::Thrower() const {
    return static_cast<CombatUnit_AttackCharacterBehaviour&>(*m_Attack);
}

}  // namespace brindlemar
