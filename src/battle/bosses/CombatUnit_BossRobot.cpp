/*
 * Adds two timed specials to the inherited melee machine. CheckSpecialStateChange is asked before
 * each step of waiting or walking and after each attack, and hands a due special to PlaySpecial,
 * which runs its callback at the animation's hit point. Both timers are stamped in Init and go on
 * counting through walks, blows and specials.
 */
#include "battle/bosses/CombatUnit_BossRobot.h"

#include <ranges>

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "foundation/stats/GameSystem.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void CombatUnit_BossRobot::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("moveState", m_MoveState);
    fields("regenLifeFactor", m_RegenLifeFactor);
    fields("regenLifeFrequency", m_RegenLifeFrequency);
    fields("regenLifeState", m_RegenLifeState);
    fields("regenLifeEffect", m_RegenLifeEffect);
    fields("stunBlockOrbSpot", m_StunBlockOrbSpot);
    fields("stunBlockOrbPrefab", m_StunBlockOrbPrefab);
    fields("stunBlockMaxCount", m_StunBlockMaxCount);
    fields("stunBlocksFrequency", m_StunBlocksFrequency);
    fields("stunDuration", m_StunDuration);
    fields("stunBlocksState", m_StunBlocksState);
    fields("stunBlocksEffect", m_StunBlocksEffect);
}

void CombatUnit_BossRobot::Init(Template<CharacterModel> model) {
    CombatUnit_Boss::Init(model);
    m_LastRegenLifeTime = m_LastStunBlocksTime = Time::Exact();
}

void CombatUnit_BossRobot::ShowWalking() {
    m_Animator->Play(m_MoveState);
}

bool CombatUnit_BossRobot::CheckSpecialStateChange() {
    if (Lap(m_LastRegenLifeTime, m_RegenLifeFrequency)) {
        PlaySpecial(m_RegenLifeState, [this] { RegenLife(); });
        return true;
    }
    // When both specials are due the repair goes first, and this timer is left untouched, so the
    // stun is still due at the next check. Lap comes before the grid test: on an empty grid the
    // lap is spent and the next chance comes a full period later.
    if (Lap(m_LastStunBlocksTime, m_StunBlocksFrequency) && !GridManager::Instance()->GetGridObjects().empty()) {
        PlaySpecial(m_StunBlocksState, [this] { StunBlocks(); });
        return true;
    }
    return false;
}

void CombatUnit_BossRobot::RegenLife() {
    // With a factor of 0.1 and a total life of 500, one repair heals 50.
    Heal(m_RegenLifeFactor * GetStat("TotalLife"));
    m_RegenLifeEffect.PlayEffect();
}

void CombatUnit_BossRobot::StunBlocks() {
    // The grid is read afresh at the hit point, as pieces may have changed since the check. With
    // fewer pieces than the maximum, each gets one orb.
    for (GridGPObject* piece : GridManager::Instance()->GetGridObjects() | std::views::take(m_StunBlockMaxCount)) {
        CreateOrb(m_StunBlockOrbPrefab, *m_StunBlockOrbSpot).Init(*piece, m_StunDuration);
    }
    m_StunBlocksEffect.PlayEffect();
}

}  // namespace brindlemar
