/*
 * Loads a blocker's place, price, reward and colours, and keeps its unlocked state in the save
 * store under the inherited key. The weapon mode selects the record: one per blocker in control
 * mode, one per blocker and world otherwise. The check and the unlock must branch alike, or a
 * bought blocker would still read as locked.
 */
#include "foundation/data/grid/GridGPBlockerData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/save/SaveManager.h"
#include "run/GameManager.h"

namespace brindlemar {

void GridGPBlockerData::Describe(Fields& fields) {
    GridGPEntityData::Describe(fields);
    fields.Required("coords", m_Coords);
    fields("unlockPrice", m_UnlockPrice);
    fields("hcReward", m_HCReward);
    fields("buyableColor", m_BuyableColor);
    fields("rvColor", m_RVColor);
    fields("nonBuyableColor", m_NonBuyableColor);
}

bool GridGPBlockerData::IsUnlocked() const {
    if (ConfiguredWeaponMode() == WeaponMode::CONTROL) return SaveManager::Instance()->IsBlockerUnlocked(m_Key);
    return SaveManager::Instance()->IsBlockerUnlocked(m_Key, GameManager::Instance()->GetWorldIndex());
}

void GridGPBlockerData::Unlock() const {
    if (ConfiguredWeaponMode() == WeaponMode::CONTROL) {
        SaveManager::Instance()->UnlockBlocker(m_Key);
    } else {
        SaveManager::Instance()->UnlockBlocker(m_Key, GameManager::Instance()->GetWorldIndex());
    }
}

int GridGPBlockerData::GetUnlockPrice() const {
    // The authored price is scaled before rounding: 33 with a multiplier of 1.1 gives 36.3, so 36.
    return RoundToInt(GameManager::Instance()->GetStat("BlockerCostMult") * static_cast<float>(m_UnlockPrice));
}

}  // namespace brindlemar
