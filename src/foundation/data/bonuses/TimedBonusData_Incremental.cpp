/*
 * Adds levels, colours and a description to a timed bonus. The values belong to the asset, while
 * the current level is in the save store under the bonus's key.
 */
#include "foundation/data/bonuses/TimedBonusData_Incremental.h"

#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void TimedBonusData_Incremental::Level::Describe(Fields& fields) {
    fields.Required("value", m_Value);
}

void TimedBonusData_Incremental::Describe(Fields& fields) {
    TimedBonusData::Describe(fields);
    fields.Required("icon", m_Icon);
    fields.Required("descLocKey", m_DescLocKey);
    fields("activeColor", m_ActiveColor);
    fields("buttonColor", m_ButtonColor);
    fields("levels", m_Levels);
    // GetValue takes an entry from this list, so it must hold at least one.
    fields.Check("levels", !m_Levels.empty(), "needs a level");
}

// Read from the store on each call, so copies with the same key share one level.
int TimedBonusData_Incremental::GetLevel() const {
    return SaveManager::Instance()->GetTimedBonusLevel(m_Key);
}

void TimedBonusData_Incremental::SetLevel(int level) const {
    SaveManager::Instance()->SetTimedBonusLevel(m_Key, level);
}

std::string TimedBonusData_Incremental::GetLocalizedDesc() const {
    return GetTranslation(m_DescLocKey);
}

}  // namespace brindlemar
