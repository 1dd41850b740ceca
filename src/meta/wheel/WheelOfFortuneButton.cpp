/*
 * Opens the wheel popup on a tap and, every 120 frames, decides again whether its notification
 * mark is shown.
 */
#include "meta/wheel/WheelOfFortuneButton.h"

#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePopup.h"

namespace brindlemar {
namespace {

constexpr int kFramesBetweenRefreshes = 120;

}  // namespace

void WheelOfFortuneButton::Describe(Fields& fields) {
    fields("notif", m_Notif);
    fields.Handler("OnButtonTap", this, &WheelOfFortuneButton::OnButtonTap);
}

void WheelOfFortuneButton::OnFrame() {
    m_FramesSinceRefresh = (m_FramesSinceRefresh + 1) % kFramesBetweenRefreshes;
    if (m_FramesSinceRefresh == 0) RefreshNotif();
}

void WheelOfFortuneButton::OnButtonTap() {
    PlayUITap();
    WheelOfFortunePopup::Instance()->Show();
}

// The saved count is not enough by itself: the popup clears it only when shown, so on a new day it
// can still hold yesterday's 5 until the player opens the wheel.
void WheelOfFortuneButton::RefreshNotif() const {
    m_Notif->SetActive(SaveManager::Instance()->GetDailyWheelOfFortuneUsageCount() == 0 ||
                       WheelOfFortuneManager::Instance()->IsNewDay());
}

}  // namespace brindlemar
