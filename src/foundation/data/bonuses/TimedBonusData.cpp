/*
 * Keeps a timed bonus in step with its entry in the save store, which is found by key. Until
 * LoadState or Activate has run, the bonus counts as inactive.
 */
#include "foundation/data/bonuses/TimedBonusData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/localization/Texts.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void TimedBonusData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("duration", m_Duration);
}

void TimedBonusData::LoadState() {
    const SaveManager& save = *SaveManager::Instance();
    m_IsActive = save.IsTimedBonusActive(m_Key);
    m_RemainingTime = save.GetTimedBonusRemTime(m_Key);
}

// Starts the full duration afresh, dropping any time that remained.
void TimedBonusData::Activate() {
    m_IsActive = true;
    m_RemainingTime = m_Duration;
    SaveManager& save = *SaveManager::Instance();
    save.SetTimedBonusActive(m_Key, m_IsActive);
    save.SetTimedBonusRemTime(m_Key, m_RemainingTime);
    // Comes after both setters, so that the flush holds the flag and the time together.
    save.ForceSave();
}

std::string TimedBonusData::GetDurationStr() const {
    // The duration is in seconds: 900 gives 15.
    return Translated("bonus_minutes", RoundToInt(m_Duration / 60));
}

}  // namespace brindlemar
