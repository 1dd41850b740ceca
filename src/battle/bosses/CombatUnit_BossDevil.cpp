/*
 * A boss that walks until it is in range and then runs one endless coroutine over a configured
 * list of phases. Each phase winds up its animation, lands its action on the hero or the board,
 * finishes the animation and rests. Bombs fly in coroutines of their own, so the sequence carries
 * on while one is in the air. The boss keeps a handle to each bomb it throws in order to remove
 * them when it dies.
 */
#include "battle/bosses/CombatUnit_BossDevil.h"

#include "battle/damagers/CombatDamager.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/math/Slerp.h"
#include "engine/routine/Tween.h"
#include "foundation/data/grid/GridGPBombData.h"
#include "run/blockers/GridGPBomb.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPSlot.h"

namespace brindlemar {
namespace {

constexpr float kBombFlightDuration = 0.4f;

}  // namespace

void CombatUnit_BossDevil::SequencePhase::Describe(Fields& fields) {
    fields("type", m_Type);
    fields("delay", m_Delay);
}

void CombatUnit_BossDevil::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("startSequenceRange", m_StartSequenceRange);
    fields("sequence", m_Sequence);
    // PlaySequence indexes the list without looking at its size and wraps with a modulo by its
    // count, so an empty list would mean an out-of-range read and a division by zero.
    fields.Check("sequence", !m_Sequence.empty(), "needs a phase");
    fields("bulletPrefab", m_BulletPrefab);
    fields("bombData", m_BombData);
    fields("bombState", m_BombState);
    fields("bombEffect", m_BombEffect);
    m_Imps.Describe(fields);
    fields("sbireCount", m_SbireCount);
    fields("sbireXRange", m_SbireXRange);
    fields("summonState", m_SummonState);
}

void CombatUnit_BossDevil::Init(Template<CharacterModel> model) {
    CombatUnit_Boss::Init(model);
    ChangePattern(PatternType::MOVE);
}

void CombatUnit_BossDevil::Engage() {
    ChangePattern(PatternType::ATTACK);
    Run(PlaySequence());
}

// Holds a reference into m_Sequence across its waits, so the list must not be resized while this
// runs. The index is a member and moves on only after the rest.
Routine CombatUnit_BossDevil::PlaySequence() {
    while (true) {
        const SequencePhase& phase = m_Sequence[m_SequencePhaseIndex];
        co_await PlayAnimStateBegin(StateOf(phase.m_Type));
        // Looked up after the wind-up, not before, since the hero may have gone in the meantime.
        // Without a hero the sequence ends for good.
        CombatUnit* hero = HeroOrWin();
        if (!hero) co_return;
        Land(phase.m_Type, *hero);
        co_await PlayAnimStateEnd(StateOf(phase.m_Type));
        co_await GameSeconds(phase.m_Delay);
        // With three phases the index runs 0, 1, 2 and then (2 + 1) % 3 = 0 again.
        m_SequencePhaseIndex = (m_SequencePhaseIndex + 1) % Count(m_Sequence);
    }
}

const AnimState& CombatUnit_BossDevil::StateOf(PhaseType phase) const {
    if (phase == PhaseType::BOMB) return m_BombState;
    return phase == PhaseType::SUMMON ? m_SummonState : m_AttackState;
}

void CombatUnit_BossDevil::Land(PhaseType phase, CombatUnit& hero) {
    switch (phase) {
        case PhaseType::ATTACK: return Shoot(m_BulletPrefab, Object().Position(), hero, GetStat("Damage"));
        case PhaseType::BOMB: return ThrowBomb();
        case PhaseType::SUMMON: return m_Imps.SummonAround(*this, m_SbireCount, m_SbireXRange);
    }
}

void CombatUnit_BossDevil::ThrowBomb() {
    m_BombEffect.PlayEffect();
    // With no free cell the effect has already played but no bomb appears, and the sequence simply
    // goes on to its rest.
    BottomGP& board = *BottomGP::Instance();
    GridGPSlot* cell = board.GetRandomFreeSlot();
    if (!cell) return;

    // At the depth of the board, since the lane lies behind its earth.
    const Vec3 start{Vec2(Object().Position()), cell->Object().Position().z};
    const Handle<GridGPBomb> bomb =
        m_BombData->m_EntityPrefab.SpawnAt(start, &board.Object())->Object().Get<GridGPBomb>();
    bomb->SetData(m_BombData);
    // Attached before the flight begins, because FlyBomb asks the bomb for its attach position to
    // know where to land.
    bomb->Attach(cell, false);
    m_Bombs.push_back(bomb);
    Run(FlyBomb(bomb));
}

// The handle is taken by value because the coroutine outlives the call that started it. The bomb
// can be destroyed in mid-flight, so the handle is tested on each step and once more before the
// countdown, which starts only on landing.
Routine CombatUnit_BossDevil::FlyBomb(Handle<GridGPBomb> bomb) {
    const Vec3 from = bomb->Object().LocalPosition();
    // The bomb is a child of the board and is moved by its local position, so the world-space
    // target is brought into the board's space first. Mixing the two would send it astray whenever
    // the board is not at the origin.
    const Vec3 to = BottomGP::Instance()->Object().ToWorld().Inverse().Point(bomb->GetAttachPos());
    co_await OverGameTime(kBombFlightDuration, [&](float t) {
        if (bomb) bomb->Object().SetLocalPosition(Slerp(from, to, t));
    });
    if (bomb) bomb->PlayCountdown();
}

void CombatUnit_BossDevil::Die() {
    // The list is emptied before the loop, so nothing that happens while a bomb is destroyed can
    // alter what is being iterated. Handles of bombs that are already gone stay in the list until
    // now and are skipped here.
    for (GridGPBomb* bomb : std::exchange(m_Bombs, {})) {
        if (bomb) bomb->StopAndDestroy();
    }
    CombatUnit_Boss::Die();
}

}  // namespace brindlemar
