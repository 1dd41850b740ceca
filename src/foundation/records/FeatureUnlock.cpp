/*
 * Compares the saved progress with a gate and records its opening in the save under the feature's
 * key. UnlockIfReached joins the two: it looks the key up first, so a gate that is already open is
 * neither announced nor saved again.
 */
#include "foundation/records/FeatureUnlock.h"

#include <tuple>

#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void FeatureUnlock::Describe(Fields& fields) {
    fields.Required("featureKey", m_FeatureKey);
    fields("timelineIndex", m_TimelineIndex);
    fields("ageIndex", m_AgeIndex);
    fields("levelIndex", m_LevelIndex);
    fields("disableUnlockPopup", m_DisableUnlockPopup);
    fields("unlockHeaderLocKey", m_UnlockHeaderLocKey);
    fields("unlockDescLocKey", m_UnlockDescLocKey);
    fields("unlockIcon", m_UnlockIcon);
}

bool FeatureUnlock::EvaluateUnlock() const {
    const SaveManager& save = *SaveManager::Instance();
    // Tuples compare from left to right, so a later timeline outweighs any age or level: progress
    // (1, 0, 0) passes a gate at (0, 5, 3).
    return std::tuple(save.GetTimeline(), save.GetWorld(), save.GetLevel()) >=
           std::tuple(m_TimelineIndex, m_AgeIndex, m_LevelIndex);
}

bool FeatureUnlock::IsUnlocked() const {
    return SaveManager::Instance()->IsFeatureUnlocked(m_FeatureKey);
}

void FeatureUnlock::Unlock() const {
    // The flag silences only the popup; the key is still recorded and saved.
    if (!m_DisableUnlockPopup) {
        PopupManager::Instance()->RegisterFeatureUnlockPopup(GetTranslation(m_UnlockHeaderLocKey),
                                                             GetTranslation(m_UnlockDescLocKey), m_UnlockIcon);
    }
    SaveManager::Instance()->UnlockFeature(m_FeatureKey);
    SaveManager::Instance()->ForceSave();
}

bool FeatureUnlock::UnlockIfReached() const {
    if (!IsUnlocked() && EvaluateUnlock()) Unlock();
    return IsUnlocked();
}

}  // namespace brindlemar
