#include "battle/bosses/CombatUnit_BossRobot.h"

#include <ranges>

#include "foundation/stats/GameSystem.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void CombatUnit_BossRobot::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("regenLifeFactor", m_RegenLifeFactor);
    fields("regenLifeFrequency", m_RegenLifeFrequency);
    fields("regenLifeState", m_RegenLifeState);
    fields("regenLifeEffect", m_RegenLifeEffect);
    fields.Required("stunBlockOrb", m_StunBlockOrb);
    fields("stunBlockMaxCount", m_StunBlockMaxCount);
    fields("stunBlocksFrequency", m_StunBlocksFrequency);
    fields("stunDuration", m_StunDuration);
    fields("stunBlocksState", m_StunBlocksState);
    fields("stunBlocksEffect", m_StunBlocksEffect);
}

void CombatUnit_BossRobot::Init(Template<CharacterModel> model) {
    CombatUnit_Boss::Init(model);
    m_RegenLifeTimer.Restart();
    m_StunBlocksTimer.Restart();
}

bool CombatUnit_BossRobot::CheckSpecialStateChange() {
    if (m_RegenLifeTimer.Lap(m_RegenLifeFrequency)) {
        PlaySpecial(m_RegenLifeState, [this] { RegenLife(); });
        return true;
    }
    if (m_StunBlocksTimer.Lap(m_StunBlocksFrequency) && !GridManager::Instance()->GetGridObjects().empty()) {
        PlaySpecial(m_StunBlocksState, [this] { StunBlocks(); });
        return true;
    }
    return false;
}

void CombatUnit_BossRobot::RegenLife() {
    Heal(m_RegenLifeFactor * GetStat("TotalLife"));
    m_RegenLifeEffect.PlayEffect();
}

void CombatUnit_BossRobot::StunBlocks() {
    for (GridGPObject* piece : GridManager::Instance()->GetGridObjects() | std::views::take(m_StunBlockMaxCount)) {
        m_StunBlockOrb.Send(*piece, m_StunDuration);
    }
    m_StunBlocksEffect.PlayEffect();
}

}  // namespace brindlemar
