/*
 * Opens the wheel on a tap and keeps the badge true by asking again every 120 frames while the
 * menu stays up.
 */
#include "ui/wheel/WheelOfFortuneButton.h"

#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "ui/wheel/WheelOfFortunePopup.h"

namespace brindlemar {
namespace {

constexpr int kFramesBetweenRefreshes = 120;

}  // namespace

void WheelOfFortuneButton::Describe(Fields& fields) {
    fields("notif", _notif);
    fields.Handler("OnButtonTap", this, &WheelOfFortuneButton::OnButtonTap);
}

void WheelOfFortuneButton::OnFrame() {
    // Wraps from 119 to 0, so the first refresh after the start comes on the 120th frame.
    _framesSinceRefresh = (_framesSinceRefresh + 1) % kFramesBetweenRefreshes;
    if (_framesSinceRefresh == 0) RefreshNotif();
}

void WheelOfFortuneButton::OnButtonTap() {
    PlayUITap();
    WheelOfFortunePopup::Instance()->Show();
}

void WheelOfFortuneButton::RefreshNotif() const {
    // A new day lights the badge although the saved count is still yesterday's, since only the
    // popup's Show resets it.
    _notif->SetActive(SaveManager::Instance()->GetDailyWheelOfFortuneUsageCount() == 0 ||
                      WheelOfFortuneManager::Instance()->IsNewDay());
}

}  // namespace brindlemar
