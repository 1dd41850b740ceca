/*
 * Turns what happens to a unit into feedback on its model. `OnWake` finds the unit above and
 * listens for its damage and death. Hits cause a flash and a flinch at a limited rate, while the
 * status colour is worked out anew in every frame.
 */
#include "battle/units/UnitReactions.h"

#include "battle/units/CombatUnit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void UnitReactions::Describe(Fields& fields) {
    fields("rig", m_Rig);
    fields("flinch", m_Flinch);
    fields("flinchTrigger", m_FlinchTrigger);
    fields("flinchPeriod", m_FlinchPeriod);
    fields("flashColor", m_FlashColor);
    fields("flashDuration", m_FlashDuration);
    fields("frozenWash", m_FrozenWash);
    fields("poisonWash", m_PoisonWash);
    fields("slowWash", m_SlowWash);
    fields("deathFX", m_DeathFX);
}

void UnitReactions::OnWake() {
    m_Unit = Object().GetAbove<CombatUnit>();
    // `OnFrame` dereferences the unit, so without one the component switches itself off.
    if (!m_Unit) return SetEnabled(false);
    Listen(m_Unit->onDamageTaken, [this](CombatUnit*, CombatUnit&, float) { OnDamageTaken(); });
    Listen(m_Unit->onDie, [this](CombatUnit&) { m_DeathFX.SpawnAt(Object().Position()); });
}

void UnitReactions::OnFrame() {
    m_Rig->SetWash(StatusWash());
}

void UnitReactions::OnDamageTaken() {
    // With a period of 0.2, hits at 1.0, 1.1 and 1.25 show at 1.0 and 1.25. A hit that is skipped
    // does not extend the wait.
    if (Time::Now() < m_LastFlinchTime + m_FlinchPeriod) return;
    m_LastFlinchTime = Time::Now();
    m_Rig->Flash(m_FlashColor, m_FlashDuration);
    // A frozen unit still flashes but keeps its pose.
    if (!m_Unit->IsFrozen()) m_Flinch->SetTrigger(m_FlinchTrigger);
}

Color UnitReactions::StatusWash() const {
    const CombatUnit& unit = *m_Unit;
    // The order is the priority: frozen hides poisoned, and poisoned hides slow. With no status
    // the wash is fully transparent, which clears the colour of one that has ended.
    if (unit.IsFrozen()) return m_FrozenWash;
    if (unit.IsPoisoned()) return m_PoisonWash;
    return unit.IsSlow() ? m_SlowWash : Color().WithAlpha(0);
}

}  // namespace brindlemar
