/*
 * Runs the daily wheel from its opening to the prize. Show settles which day it is and fills the
 * disc; the free button or a granted reward then enters SpinWheel, which spends one use and starts
 * a chain: Spin, OnWheelStopped, AwaitPrizePopup, ShowNextAmounts. While _isSpinning is set, Show
 * leaves the disc alone, and closing or spinning again does nothing. The buttons and the small
 * wheels are drawn from the saved count, so they must be refreshed after it changes.
 */
#include "ui/wheel/WheelOfFortunePopup.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/IWheelOfFortunePrize.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "ui/wheel/LilWheel.h"
#include "ui/wheel/WheelDisc.h"
#include "ui/wheel/WheelEffects.h"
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
    fields("disc", _disc);
    fields("effects", _effects);
    fields("lilWheelPrefab", _lilWheelPrefab);
    fields("lilWheelsRoot", _lilWheelsRoot);
    fields("spinButton", _spinButton);
    fields.Required("inactiveSpinButtonSprite", _inactiveSpinButtonSprite);
    fields.Required("activeSpinButtonSprite", _activeSpinButtonSprite);
    fields("rvButton", _rvButton);
    fields("rvButtonImage", _rvButtonImage);
    fields("rvButtonColor", _rvButtonColor);
    fields("rvButtonDisabledColor", _rvButtonDisabledColor);
    fields.Handler("SpinWheel", this, &WheelOfFortunePopup::SpinWheel);
    fields.Handler("OnCloseButtonClick", this, &WheelOfFortunePopup::OnCloseButtonClick);
}

void WheelOfFortunePopup::OnStart() {
    // The button passes this name along with each request, so it is set before a tap can come.
    _rvButton->SetRVName("WheelOfFortune");
    Listen(_rvButton->onRVSuccess, this, &WheelOfFortunePopup::SpinWheel);
}

void WheelOfFortunePopup::Show() {
    View::Show();
    // A spin outlives the hiding of the popup, so it may still run when the popup is shown again;
    // new slices now would change the disc under it.
    if (_isSpinning) return;
    WheelOfFortuneManager& wheel = *WheelOfFortuneManager::Instance();
    // An empty list marks the first showing: the disc and the small wheels are built once and
    // kept.
    if (_lilWheels.empty()) {
        _disc->Init(wheel.NBSlices());
        for (int i = 0; i < WheelOfFortuneManager::kSpinsPerDay; ++i) {
            _lilWheels.emplace_back(_lilWheelPrefab.Spawn(_lilWheelsRoot));
        }
    }

    // Only here is the day written: a spin just past midnight is one of the old day's, and leaves the new one whole.
    const bool isNewDay = wheel.IsNewDay();
    // The answer is held in isNewDay because the pool chosen below needs it as it was before this
    // write.
    if (isNewDay) {
        SaveManager::Instance()->SetWheelOfFortuneLastOpenedTime(Device::Now());
        SaveManager::Instance()->SetDailyWheelOfFortuneUsageCount(0);
    }
    using enum PrizeHandler::PoolChoice;
    _disc->InitSlices(wheel.GetPrizeHandler().GetSavedPrizePool(isNewDay ? Fresh : Saved));
    RefreshSpinButton();
    RefreshLilWheels();
}

void WheelOfFortunePopup::SpinWheel() {
    // The limit is checked again here and not left to the buttons, as a granted reward comes in by
    // the same way as a tap.
    if (_isSpinning || SpinsUsed() >= WheelOfFortuneManager::kSpinsPerDay) return;
    SaveManager::Instance()->IncrementDailyWheelOfFortuneUsageCount();
    // The count is spent: the prize must follow even if the menu takes the popup away meanwhile.
    RunToTheEnd(Spin(WheelOfFortuneManager::Instance()->GetPrizeHandler().SelectNextPrizeToWin()));
}

void WheelOfFortunePopup::OnCloseButtonClick() {
    if (_isSpinning) return;
    PlayUITap();
    Hide();
}

Routine WheelOfFortunePopup::Spin(int slice) {
    // Set before the refresh, which reads it to choose the sprite and to lock the reward button.
    _isSpinning = true;
    RefreshSpinButton();
    _effects->PlaySpin();
    co_await _disc->SpinOnto(slice);
    co_await GameSeconds(kStopDelay);
    co_await OnWheelStopped(slice);
}

Routine WheelOfFortunePopup::OnWheelStopped(int slice) {
    _effects->PlayStop();
    _disc->Present(slice);
    co_await GameSeconds(kPrizeDelay);

    // No wait follows, so no tap can fall between clearing the flag and paying the prize. The
    // refresh below needs it cleared to bring the buttons back.
    _isSpinning = false;
    WheelOfFortuneManager::Instance()->GetPrizeHandler().WinPrize();
    PlaySFX("ChestOpen");
    RefreshSpinButton();
    RefreshLilWheels();
    AwaitPrizePopup();
}

void WheelOfFortunePopup::AwaitPrizePopup() {
    PopupManager& popups = *PopupManager::Instance();
    // Relies on WinPrize having put up its popup before it returned; with none up, there would be
    // no closing to wait for.
    if (!popups.IsDisplayingPopup()) {  // cards that no hero could take
        Run(ShowNextAmounts());
        return;
    }
    // The first popup reported closed ends the watch, whatever its type; cancelling keeps later
    // closings from changing the amounts again.
    _prizePopupWatch = popups.onPopupDisplay.Subscribe([this](PopupType, bool isDisplayed, bool) {
        if (isDisplayed) return;
        _prizePopupWatch.Cancel();
        Run(ShowNextAmounts());
    });
}

Routine WheelOfFortunePopup::ShowNextAmounts() {
    co_await GameSeconds(kNextAmountsDelay);
    // A quick player has started the next spin by now, and must see what that one pays.
    _disc->UpdatePrizesWithAnim(_isSpinning ? WheelSpin::Last : WheelSpin::Next);
}

// The count picks the button and the flag its look. SpinWheel has already raised the count when a
// spin starts, so the last free spin turns behind a locked reward button; at kSpinsPerDay neither
// button shows.
void WheelOfFortunePopup::RefreshSpinButton() const {
    const bool isFree = SpinsUsed() < WheelOfFortuneManager::NB_FREE_ATTEMPS_PER_DAY;
    _spinButton->Object().SetActive(isFree);
    _spinButton->SetSprite(_isSpinning ? _inactiveSpinButtonSprite : _activeSpinButtonSprite);
    _rvButton->Object().SetActive(!isFree && SpinsUsed() < WheelOfFortuneManager::kSpinsPerDay);
    _rvButton->SetLocked(_isSpinning);
    _rvButtonImage->SetColor(_isSpinning ? _rvButtonDisabledColor : _rvButtonColor);
}

void WheelOfFortunePopup::RefreshLilWheels() const {
    // With 2 spins used, the wheels at 0 and 1 are set and the rest are not.
    for (int i = 0; i < Count(_lilWheels); ++i) _lilWheels[i]->Set(i < SpinsUsed());
}

}  // namespace brindlemar
