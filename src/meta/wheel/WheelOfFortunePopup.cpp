/*
 * Runs the daily wheel from the tap to the prize. The spin button and a successful RV both lead to
 * SpinWheel, which counts the spin, gets a slice from the prize handler and starts Spin. That
 * turns the disc, pays, and has the slices show new amounts once the prize popup has closed. The
 * saved count drives the buttons, the small wheels and the amounts.
 */
#include "meta/wheel/WheelOfFortunePopup.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/LilWheel.h"
#include "meta/wheel/WheelDisc.h"
#include "meta/wheel/WheelEffects.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {
namespace {

constexpr float kStopDelay = 0.5f;
constexpr float kPrizeDelay = 0.5f;
constexpr float kNextAmountsDelay = 0.4f;

int SpinsUsed() {
    return SaveManager::Instance()->GetDailyWheelOfFortuneUsageCount();
}

}  // namespace

void WheelOfFortunePopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("disc", m_Disc);
    fields("effects", m_Effects);
    fields("lilWheelPrefab", m_LilWheelPrefab);
    fields("lilWheelsRoot", m_LilWheelsRoot);
    fields("spinButton", m_SpinButton);
    fields.Required("inactiveSpinButtonSprite", m_InactiveSpinButtonSprite);
    fields.Required("activeSpinButtonSprite", m_ActiveSpinButtonSprite);
    fields("rvButton", m_RvButton);
    fields("rvButtonImage", m_RvButtonImage);
    fields("rvButtonColor", m_RvButtonColor);
    fields("rvButtonDisabledColor", m_RvButtonDisabledColor);
    fields.Handler("SpinWheel", this, &WheelOfFortunePopup::SpinWheel);
    fields.Handler("OnCloseButtonClick", this, &WheelOfFortunePopup::OnCloseButtonClick);
}

void WheelOfFortunePopup::OnStart() {
    m_RvButton->SetRVName("WheelOfFortune");
    Listen(m_RvButton->onRVSuccess, this, &WheelOfFortunePopup::SpinWheel);
}

void WheelOfFortunePopup::Show() {
    View::Show();
    // Going on would destroy the slices that the running Spin still has to present.
    if (m_IsSpinning) return;
    WheelOfFortuneManager& wheel = *WheelOfFortuneManager::Instance();
    // An empty list marks the first showing. Init spawns pins on each call, so it must not run
    // again.
    if (m_LilWheels.empty()) {
        m_Disc->Init(wheel.NBSlices());
        for (int i = 0; i < WheelOfFortuneManager::kSpinsPerDay; ++i) {
            m_LilWheels.emplace_back(m_LilWheelPrefab.Spawn(m_LilWheelsRoot));
        }
    }

    // Only here is the day written: a spin just past midnight is one of the old day's, and leaves the new one whole.
    const bool isNewDay = wheel.IsNewDay();
    // The count is cleared before InitSlices, because the slices read it for their amounts. The
    // answer is kept in a local because the choice of pool needs it after the day has been
    // written.
    if (isNewDay) {
        SaveManager::Instance()->SetWheelOfFortuneLastOpenedTime(Device::Now());
        SaveManager::Instance()->SetDailyWheelOfFortuneUsageCount(0);
    }
    using enum PrizeHandler::PoolChoice;
    m_Disc->InitSlices(wheel.GetPrizeHandler().GetSavedPrizePool(isNewDay ? Fresh : Saved));
    RefreshSpinButton();
    RefreshLilWheels();
}

void WheelOfFortunePopup::SpinWheel() {
    if (m_IsSpinning) return;
    // Counted before the spin starts, since WheelSpin::Last takes one off the count to find what
    // this spin pays.
    SaveManager::Instance()->IncrementDailyWheelOfFortuneUsageCount();
    Run(Spin(WheelOfFortuneManager::Instance()->GetPrizeHandler().SelectNextPrizeToWin()));
}

void WheelOfFortunePopup::OnCloseButtonClick() {
    if (m_IsSpinning) return;
    PlayUITap();
    Hide();
}

Routine WheelOfFortunePopup::Spin(int slice) {
    m_IsSpinning = true;
    RefreshSpinButton();
    m_Effects->PlaySpin();
    co_await m_Disc->SpinOnto(slice);
    co_await GameSeconds(kStopDelay);

    m_Effects->PlayStop();
    m_Disc->Present(slice);
    co_await GameSeconds(kPrizeDelay);

    // Cleared before RefreshSpinButton, which reads it to unlock the button. WinPrize in turn
    // comes before AwaitPrizePopup, which looks at once for a popup on display.
    m_IsSpinning = false;
    WheelOfFortuneManager::Instance()->GetPrizeHandler().WinPrize();
    PlaySFX("ChestOpen");
    RefreshSpinButton();
    RefreshLilWheels();
    AwaitPrizePopup();
}

void WheelOfFortunePopup::AwaitPrizePopup() {
    PopupManager& popups = *PopupManager::Instance();
    if (!popups.IsDisplayingPopup()) {  // cards that no hero could take
        Run(ShowNextAmounts());
        return;
    }
    // Serves one closing only: it cancels itself first, so popups that close later do not start
    // the amounts again.
    m_PrizePopupWatch = popups.onPopupDisplay.Subscribe([this](PopupType, bool isDisplayed, bool) {
        if (isDisplayed) return;
        m_PrizePopupWatch.Cancel();
        Run(ShowNextAmounts());
    });
}

// Both choices give the same amounts. After one spin Next counts 1; once a second tap has made the
// count 2, Last counts 2 - 1 = 1.
Routine WheelOfFortunePopup::ShowNextAmounts() {
    co_await GameSeconds(kNextAmountsDelay);
    // A quick player has started the next spin by now, and must see what that one pays.
    m_Disc->UpdatePrizesWithAnim(m_IsSpinning ? WheelSpin::Last : WheelSpin::Next);
}

// With one free spin of five, a count of 0 shows the spin button, 1 to 4 the RV button and 5
// neither, which is how the daily limit is held. The count rises at the tap, so the free spin
// brings up the RV button, locked, while the wheel still turns.
void WheelOfFortunePopup::RefreshSpinButton() const {
    const bool isFree = SpinsUsed() < WheelOfFortuneManager::kFreeSpinsPerDay;
    m_SpinButton->Object().SetActive(isFree);
    m_SpinButton->SetSprite(m_IsSpinning ? m_InactiveSpinButtonSprite : m_ActiveSpinButtonSprite);
    m_RvButton->Object().SetActive(!isFree && SpinsUsed() < WheelOfFortuneManager::kSpinsPerDay);
    m_RvButton->SetLocked(m_IsSpinning);
    m_RvButtonImage->SetColor(m_IsSpinning ? m_RvButtonDisabledColor : m_RvButtonColor);
}

void WheelOfFortunePopup::RefreshLilWheels() const {
    for (int i = 0; i < Count(m_LilWheels); ++i) m_LilWheels[i]->Set(i < SpinsUsed());
}

}  // namespace brindlemar
