/*
 * Borrows a life bar from the pool for a unit and feeds it the unit's life as a fraction. `Attach`
 * takes the bar, `Refresh` follows the stats and `Release` gives it back. The pool may yield no
 * bar, so each step checks for one.
 */
#include "battle/units/UnitLifeBar.h"

#include "battle/units/CharacterModel.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/LifeBar.h"
#include "engine/math/Numbers.h"
#include "foundation/pools/PoolingManager.h"

namespace brindlemar {

void UnitLifeBar::Attach(const CombatUnit& unit, const CharacterModel& model, int teamId) {
    m_Bar = PoolingManager::Instance()->Instantiate<LifeBar>(model.m_LifeBarLocalPos, {}, &unit.Object());
    m_HideWhenFull = model.m_HideLifeBarWhenFull;
    if (!m_Bar) return;
    m_Bar->Reset(teamId);
    // Cancels the scale inherited from the unit: on a unit of scale 2, a bar of scale 1 gets 0.5
    // and shows at 1. Only x is read, which takes the unit to be scaled evenly.
    m_Bar->Object().SetLocalScale(m_Bar->Object().LocalScale() / unit.Object().LocalScale().x);
}

void UnitLifeBar::Refresh(const CombatUnit& unit) {
    if (!m_Bar) return;
    const float life = unit.GetStat("Life");
    const float total = unit.GetStat("TotalLife");
    if (m_HideWhenFull) SetVisible(life < total);
    // A life of 30 out of 120 gives 0.25. A total of 0 shows an empty bar instead of dividing by
    // zero.
    m_Bar->SetLife(total > 0 ? Clamp01(life / total) : 0);
}

void UnitLifeBar::SetVisible(bool visible) {
    if (m_Bar) m_Bar->Object().SetActive(visible);
}

void UnitLifeBar::Release() {
    if (m_Bar) PoolingManager::Instance()->Release<LifeBar>(m_Bar);
    m_Bar = nullptr;
}

}  // namespace brindlemar
