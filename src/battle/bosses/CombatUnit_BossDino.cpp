/*
 * A boss that watches its own life after each hit and answers a crossed threshold with a stomp.
 * The stomp sends one orb to each board piece that can take the malus, then shakes the camera. An
 * index that only moves forward makes each threshold count once.
 */
#include "battle/bosses/CombatUnit_BossDino.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "run/board/GridManager.h"
#include "run/level/MainCamera.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

// Used both for the check and for the orb, so a piece is tested for the same amount it will
// receive.
constexpr int kMalus = 1;

}  // namespace

void CombatUnit_BossDino::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("blockMalusOrbSpot", m_BlockMalusOrbSpot);
    fields("blockMalusOrbPrefab", m_BlockMalusOrbPrefab);
    fields("stompLifeThresholds", m_StompLifeThresholds);
    fields("stompState", m_StompState);
    fields("stompEffect", m_StompEffect);
    fields("shakeCamDuration", m_ShakeCamDuration);
    fields("shakeCamIntensity", m_ShakeCamIntensity);
}

void CombatUnit_BossDino::TakeDamage(CombatUnit* from, float damage) {
    CombatUnit_Boss::TakeDamage(from, damage);
    if (!IsAlive() || !HasIndex(m_StompLifeThresholds, m_StompIndex)) return;
    // Thresholds are expected from highest to lowest. With 0.7 and 0.4, a hit from 0.8 down to 0.3
    // triggers the first only, and the next hit it survives triggers the second. Life at exactly
    // 0.7 does not count as below.
    if (GetLifePercent() >= m_StompLifeThresholds[m_StompIndex]) return;
    // Advanced before the stomp starts, so hits taken during it cannot trigger the same threshold
    // again.
    ++m_StompIndex;
    StopRoutines();
    PlaySpecial(m_StompState, [this] { Stomp(); });
}

void CombatUnit_BossDino::Stomp() {
    if (!HeroOrWin()) return;
    for (GridGPObject* piece : GridManager::Instance()->GetGridObjects()) {
        if (piece->CanApplyMalus(kMalus)) CreateOrb(m_BlockMalusOrbPrefab, *m_BlockMalusOrbSpot).Init(*piece, kMalus);
    }
    m_StompEffect.PlayEffect();
    MainCamera::Instance()->Shake(m_ShakeCamDuration, m_ShakeCamIntensity);
}

}  // namespace brindlemar
