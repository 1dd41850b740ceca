/*
 * Shows one reward of the weekly track as a chest that can be locked, closed or opened, and sends
 * a tap to DailyQuestManager with the row's index. Lock, opening and readiness are three separate
 * settings, so the caller has to keep them consistent.
 */
#include "ui/quests/WeeklyRewardUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/quests/DailyQuestManager.h"
#include "ui/animation/PulseAnimUI.h"

namespace brindlemar {

void WeeklyRewardUI::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("lockedContainer", m_LockedContainer);
    fields("closedContainer", m_ClosedContainer);
    fields("openedContainer", m_OpenedContainer);
    fields("countText", m_CountText);
    fields("pulseAnim", m_PulseAnim);
    fields("notif", m_Notif);
    fields.Handler("OnButtonTap", this, &WeeklyRewardUI::OnButtonTap);
}

void WeeklyRewardUI::OnActivate() {
    // SetInteractable may have been called while the row was inactive, so the pulse is started
    // again from the remembered flag.
    if (m_Interactable) m_PulseAnim->Play();
}

void WeeklyRewardUI::SetCount(int goal) {
    m_CountText->SetText(std::to_string(goal));
}

void WeeklyRewardUI::SetLocked(bool isLocked) {
    m_LockedContainer->SetActive(isLocked);
}

void WeeklyRewardUI::SetOpened(bool isOpened) {
    m_ClosedContainer->SetActive(!isOpened);
    m_OpenedContainer->SetActive(isOpened);
}

// Notification mark, button and pulse change together, so a reward that draws the eye is also one
// that can be tapped.
void WeeklyRewardUI::SetInteractable(bool isInteractable) {
    m_Interactable = isInteractable;
    m_Notif->SetActive(isInteractable);
    m_Button->SetInteractable(isInteractable);
    if (isInteractable) {
        m_PulseAnim->Play();
    } else {
        m_PulseAnim->Stop();
    }
}

void WeeklyRewardUI::OnButtonTap() {
    DailyQuestManager::Instance()->ClaimWeeklyReward(m_Index);
}

}  // namespace brindlemar
