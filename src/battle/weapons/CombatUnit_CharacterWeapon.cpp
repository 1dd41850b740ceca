/*
 * Takes one weapon from cooldown to projectile. OnFrame fills a gauge from 0 to 1 and mirrors it
 * on the board's slot; Play empties it and starts Fire, which rolls the volley's bonuses, shows
 * its bullets on the treadmill and starts a hit walk after a short delay. CreateDamager turns a
 * hit on a unit into a pooled projectile with rolls of its own. Stats and features sit in two
 * tables that are read by name. Init must come first, because the slot lookups and effects use the
 * index and character it stores.
 */
#include "battle/weapons/CombatUnit_CharacterWeapon.h"

#include <limits>

#include "battle/damagers/CombatDamager.h"
#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/WeaponSetup.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/pools/PoolingManager.h"
#include "foundation/stats/GameSystem.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"
#include "run/flow/HitWalk.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

// In seconds. It serves as the stat's lower limit and again after the slowdown factor, which also
// keeps OnFrame from dividing by zero.
constexpr float kShortestCooldown = 0.1f;
constexpr float kBaseCriticalDamage = 3;
constexpr float kBaseFreezeDuration = 3;
constexpr float kWeakBelow = 0.5f;
constexpr float kStrongAbove = 0.8f;
constexpr float kLinkBrightness = 1.5f;
constexpr float kHitWalkDelay = 0.1f;

/// [slot, start time, duration]
constexpr std::string_view kShutdown = "WeaponShutdown";
/// [slot, factor, start time, duration]
constexpr std::string_view kSlowdown = "WeaponFrequencyFactor";

bool IsHindrance(std::string_view feature) {
    return feature == kShutdown || feature == kSlowdown;
}

}  // namespace

void CombatUnit_CharacterWeapon::Init(CombatUnit_Character& character, int index, const WeaponSetup& setup) {
    m_Key = setup.key;
    m_Character = &character;
    m_Index = index;
    // The starting values take the same path as later modifiers, so the setup's cooldown is
    // subject to the same lower limit.
    SendStatModifier("Damage", setup.damage, ModifierType::OVERRIDE);
    SendStatModifier("CriticalProba", 0, ModifierType::OVERRIDE);
    SendStatModifier("CriticalDamage", kBaseCriticalDamage, ModifierType::OVERRIDE);
    SendStatModifier("AttackFrequency", setup.cooldown, ModifierType::OVERRIDE);
    SendStatModifier("FreezeDuration", kBaseFreezeDuration, ModifierType::OVERRIDE);

    Slot().SetEnabled(true);
    Slot().SetIcon(setup.icon, setup.iconAngle);
    // Starting empty makes the hero wait a full cooldown before the first volley.
    SetFill(0);
    BottomGP::Instance()->InitTreadmillSender(index, setup.treadmillBullet);
}

void CombatUnit_CharacterWeapon::OnFrame() {
    // A shutdown also empties a gauge that was full, so the weapon needs a whole cooldown
    // afterwards. With a start of 20 and a duration of 3 it holds through second 23; the first
    // frame past that lifts it and already fills again.
    if (const std::vector<float>* shutdown = GetFeatureParams(kShutdown)) {
        SetFill(0);
        if (Time::Now() - shutdown->at(1) <= shutdown->at(2)) return;
        DisableFeature(kShutdown);
    }
    if (IsReady()) return;

    const std::vector<float>* slowdown = GetFeatureParams(kSlowdown);
    const bool isSlowed = slowdown && Time::Now() - slowdown->at(2) < slowdown->at(3);
    // "AttackFrequency" is a time in seconds, not a rate, so a factor above 1 slows the weapon: 2
    // s times 1.5 is 3 s, and a frame of 0.03 s then adds 0.01 to the gauge.
    const float cooldown = std::max((isSlowed ? slowdown->at(1) : 1) * GetStat("AttackFrequency"), kShortestCooldown);
    // This erases the entry behind `slowdown`, so it has to follow the last read of its
    // parameters.
    if (slowdown && !isSlowed) DisableFeature(kSlowdown);
    SetFill(std::min(m_FillPercent + Time::Delta() / cooldown, 1.f));
}

void CombatUnit_CharacterWeapon::SetFill(float fill) {
    m_FillPercent = fill;
    Slot().SetFill(fill);
}

// Does not ask IsReady; that is up to the caller. The slot shows the emptied gauge once OnFrame
// next writes it.
void CombatUnit_CharacterWeapon::Play() {
    m_FillPercent = 0;
    Run(Fire());
}

Routine CombatUnit_CharacterWeapon::Fire() {
    HitWalk walk;
    walk.weaponIndex = m_Index;
    if (ConfiguredWeaponMode() == WeaponMode::WEAPON_VARIANT) {
        walk.linkColor = UpgradeManager::Instance()->GetWeaponShardableTierColor(m_Index) * kLinkBrightness;
    }
    // The two rolls are independent and can both succeed. This one scales the whole volley, while
    // the double shot adds a single bullet before the scaling.
    if (Roll("AttackTwiceProba")) {
        walk.multiplier = 2;
        m_Character->CreateFX(CombatUnit_Character::FXType::ATTACK_TWICE);
    }
    int count = BaseBulletCount();
    if (Roll("DoubleShotProba")) {
        ++count;
        m_Character->CreateFX(CombatUnit_Character::FXType::BONUS_BULLET);
    }
    // With a "ShotBonus" of 2 the base is 3 bullets; a double shot makes it 4, and attacking twice
    // makes that 8.
    walk.bulletCount = walk.multiplier * count;
    GenerateTreadmillBullets(walk.bulletCount);

    co_await GameSeconds(kHitWalkDelay);
    StartHitWalk(*this, walk);
}

// The bonus may be a fraction and is rounded before the weapon's own bullet is added: 1.6 gives 2
// + 1 = 3.
int CombatUnit_CharacterWeapon::BaseBulletCount() const {
    return RoundToInt(GetStat("ShotBonus")) + 1;
}

void CombatUnit_CharacterWeapon::GenerateTreadmillBullets(int count) const {
    BottomGP::Instance()->GenerateTreadmillBullets(m_Index, count);
}

CombatUnit_CharacterWeapon::Estimate CombatUnit_CharacterWeapon::Evaluate() const {
    const float multiplier = 1 + 2 * GetStat("AttackTwiceProba");
    // Nothing is rolled for an estimate. A chance counts as a fraction of a bullet, so a
    // "ShotBonus" of 2 and a double-shot chance of 0.25 start it at 3.25.
    Estimate estimate{.bullets = BaseBulletCount() + GetStat("DoubleShotProba")};
    BottomGP::Instance()->GetWeaponNode(m_Index).ForEachPiece([&](const GridGPObject& piece) {
        piece.EvaluateBulletCount(*this, estimate.bullets, multiplier);
        estimate.damageLifePercent += piece.EvaluateDamageLifePercent(*this);
    });
    return estimate;
}

// The weapon's key picks the pool, and the projectile starts at the weapon's position. Each
// projectile rolls its traits for itself, so bullets of one volley can differ. All traits must be
// set before Play sends it off.
void CombatUnit_CharacterWeapon::CreateDamager(CombatUnit& target) {
    CombatDamager& damager = *PoolingManager::Instance()->Instantiate<CombatDamager>(m_Key, Object().Position());
    damager.SetKey(m_Key);
    float damage = DamageAgainst(target);
    if (Roll("OneShotProba")) damager.EnableOneShot();
    // The critical factor applies on top of the bonuses against this target: 15 damage becomes 45
    // at the starting factor of 3.
    if (Roll("CriticalProba")) {
        damager.EnableCritical();
        damage *= GetStat("CriticalDamage");
    }
    if (Roll("PoisonProba")) damager.EnablePoison();
    if (Roll("FreezeProba")) damager.EnableFreeze(GetStat("FreezeDuration"), GetStat("FreezeDamagePercent"));
    if (Roll("SlowProba")) damager.EnableSlow();
    damager.EnableDamageOnFrozen(GetStat("DamageOnFrozen"));
    damager.Play(*m_Character, target, damage);
}

float CombatUnit_CharacterWeapon::DamageAgainst(const CombatUnit& target) const {
    const float life = target.GetLifePercent();
    float damage = GetStat("Damage");
    if (life < kWeakBelow) damage += damage * GetStat("DamageOnWeak");
    if (life > kStrongAbove) damage += damage * GetStat("DamageOnStrong");
    if (target.IsSlow()) damage += damage * GetStat("DamageOnSlow");
    return damage;
}

// The draw lies in [0, 1), so a stat of 0 or less never succeeds and one of 1 or more always does.
bool CombatUnit_CharacterWeapon::Roll(std::string_view probabilityStat) const {
    return Random::Chance(GetStat(probabilityStat));
}

void CombatUnit_CharacterWeapon::SendStatModifier(std::string_view key, float value, ModifierType type) {
    std::optional<StatRange> range;
    // Only the cooldown has a limit, and only from below; other stats are passed on without a
    // range.
    if (key == "AttackFrequency") range = {kShortestCooldown, std::numeric_limits<float>::max()};
    GameSystem::ApplyStatModifier(m_Stats, key, value, type, range);
}

void CombatUnit_CharacterWeapon::EnableFeature(std::string_view key, const std::vector<float>& parameters) {
    // For a hindrance the first parameter is the slot it is meant for, so its list must not be
    // empty: `at` would throw. Other keys are not read that way.
    const bool hindersThis = IsHindrance(key) && RoundToInt(parameters.at(0)) == m_Index;
    if (hindersThis) ShowHindrance(key, true);
    // The coin block feature names no slot here, so every weapon that is sent it keeps it.
    if (hindersThis || key == "CoinBlockDamageAllAfterXHits") GameSystem::ApplyFeature(m_Features, key, parameters);
}

void CombatUnit_CharacterWeapon::DisableFeature(std::string_view key) {
    // Only hindrances can be switched off; a call for another feature, or for one that is not on,
    // does nothing.
    if (!IsHindrance(key) || !HasFeature(key)) return;
    ShowHindrance(key, false);
    m_Features.erase(m_Features.find(key));
}

// Any key but the shutdown counts as the slowdown, so callers check with IsHindrance first.
void CombatUnit_CharacterWeapon::ShowHindrance(std::string_view feature, bool shown) const {
    if (feature == kShutdown) {
        Slot().EnableShutdownContainer(shown);
    } else {
        Slot().EnableSlowedContainer(shown);
    }
}

float CombatUnit_CharacterWeapon::GetStat(std::string_view key) const {
    return GameSystem::GetStatValue(m_Stats, key);
}

// The pointer leads into m_Features and dangles once that feature is disabled.
const std::vector<float>* CombatUnit_CharacterWeapon::GetFeatureParams(std::string_view key) const {
    const GameFeature* feature = GameSystem::FindFeature(m_Features, key);
    return feature ? &feature->m_Parameters : nullptr;
}

CombatUnit_Character& CombatUnit_CharacterWeapon::GetCharacter() const {
    return *m_Character;
}

float CombatUnit_CharacterWeapon::GetRange() const {
    return m_Character->GetWeaponRange();
}

GridGPWeaponSlot& CombatUnit_CharacterWeapon::Slot() const {
    return *BottomGP::Instance()->GetWeaponSlot(m_Index);
}

}  // namespace brindlemar
