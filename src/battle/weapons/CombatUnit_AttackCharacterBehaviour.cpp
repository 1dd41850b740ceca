/*
 * Runs a character's attack through a set of weapons, each of which fires when it is ready.
 * Weapons sign up through `RegisterWeapon`, and `OnFrame` plays them for as long as a target is
 * within reach. `TriggerAttackAnim` shows the throw, one at a time however many calls come in.
 * Stat changes and features are passed straight on to the weapons.
 */
#include "battle/weapons/CombatUnit_AttackCharacterBehaviour.h"

#include "battle/units/CombatUnit.h"
#include "battle/units/CombatUnit_MoveBehaviour.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"

namespace brindlemar {
namespace {

constexpr float kWeaponReach = 1;
constexpr std::string_view kThrowSounds[] = {"Whoosh_1", "Whoosh_2", "Whoosh_3"};

}  // namespace

void CombatUnit_AttackCharacterBehaviour::Describe(Fields& fields) {
    CombatUnit_AttackBehaviour::Describe(fields);
    fields("move", m_Move);
}

void CombatUnit_AttackCharacterBehaviour::Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd) {
    CombatUnit_AttackBehaviour::Play(attacker, targetTeamId, std::move(onEnd));
    ShowWaiting();
}

void CombatUnit_AttackCharacterBehaviour::RegisterWeapon(CombatUnit_CharacterWeapon& weapon) {
    // Stat changes and features reach only the weapons registered by then, so a weapon has to sign
    // up before they are sent. The order counts as well, because the last weapon is the one that
    // gets "ShotBonus".
    m_Weapons.emplace_back(&weapon);
}

void CombatUnit_AttackCharacterBehaviour::OnFrame() {
    if (!m_Attacker) return;
    const CombatUnit* target = FindNearestTarget();
    if (!target || target->DistanceTo(Object().Position()) > GetWeaponRange()) return Stop();
    for (CombatUnit_CharacterWeapon* weapon : m_Weapons) {
        if (!weapon->IsReady()) continue;
        // Idle must not cut off a throw that is still playing.
        if (!m_IsPlayingAnim) ShowState("Idle", 0);
        weapon->Play();
    }
}

void CombatUnit_AttackCharacterBehaviour::TriggerAttackAnim() {
    // A call during a throw is dropped, not queued.
    if (!m_IsPlayingAnim) Run(PlayAttackAnim());
}

Routine CombatUnit_AttackCharacterBehaviour::PlayAttackAnim() {
    m_IsPlayingAnim = true;
    PlaySFX(Random::Pick(kThrowSounds));
    // Only the first animation is used, so the list must hold at least one.
    ShowState(m_AttackAnimations.front().m_StateName, 0);
    co_await GameSeconds(m_AttackAnimations.front().m_Duration);
    VibrationManager::Instance()->PlayLightHaptic();
    m_IsPlayingAnim = false;
    // The throw has replaced the walk pose. This sets the move trigger again if the unit is
    // walking and does nothing if it stands.
    m_Move->ResumeAnimation();
}

float CombatUnit_AttackCharacterBehaviour::GetWeaponRange() const {
    // With a range of 3, the attack goes on until the nearest target is more than 4 away.
    return GetRange() + kWeaponReach;
}

void CombatUnit_AttackCharacterBehaviour::SendStatModifier(std::string_view key, float value, ModifierType type) {
    for (CombatUnit_CharacterWeapon* weapon : m_Weapons) {
        // Sent to every weapon, the bonus would count once for each: with three weapons, only the
        // third receives it. An empty list never gets as far as `back`.
        if (key != "ShotBonus" || weapon == m_Weapons.back()) weapon->SendStatModifier(key, value, type);
    }
}

void CombatUnit_AttackCharacterBehaviour::EnableFeature(std::string_view key, const std::vector<float>& parameters) {
    for (CombatUnit_CharacterWeapon* weapon : m_Weapons) weapon->EnableFeature(key, parameters);
}

}  // namespace brindlemar
