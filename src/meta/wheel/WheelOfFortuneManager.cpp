/*
 * Holds and checks the wheel's configuration, and opens the feature at the start if the remote
 * switch and the unlock condition both allow it. OnWake prepares the remote config and the prize
 * handler, and OnStart then reads that config.
 */
#include "meta/wheel/WheelOfFortuneManager.h"

#include <fmt/core.h>

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "ui/menu/PreparationView.h"
#include "ui/wheel/WheelOfFortunePopup.h"

namespace brindlemar {

void WheelOfFortuneManager::Describe(Fields& fields) {
    fields.Required("featureUnlock", _featureUnlock);
    fields("wheelOfFortunePrizes", _wheelOfFortunePrizes);
    fields.Check("wheelOfFortunePrizes", !_wheelOfFortunePrizes.empty(), "needs a prize");
    fields("nbSlices", _nbSlices);
    // Passes 6, 8, 10 and 12, each of which divides 360 into whole degrees, as WheelDisc needs.
    // The default of 0 fails.
    fields.Check("nbSlices", _nbSlices % 2 == 0 && _nbSlices >= MIN_NB_SLICES && _nbSlices <= MAX_NB_SLICES,
                 fmt::format("No slice sprite for this number of slices: {}", _nbSlices));
}

void WheelOfFortuneManager::OnWake() {
    RemoteClasses::WheelOfFortune::Init();
    _prizeHandler = PrizeHandler(_wheelOfFortunePrizes, _nbSlices);
}

void WheelOfFortuneManager::OnStart() {
    // Read before UnlockIfReached can change it, so the popup is registered only at the start that
    // unlocks the wheel. With the system switched off, the && stops short and no unlock is tried.
    const bool wasUnlocked = _featureUnlock.IsUnlocked();
    const bool isOpen = RemoteClasses::WheelOfFortune::GetConfig().enableSystem && _featureUnlock.UnlockIfReached();
    PreparationView::Instance()->EnableWheelOfFortuneButton(isOpen);
    if (isOpen && !wasUnlocked) {
        PopupManager::Instance()->RegisterPopup<WheelOfFortunePopup>(PopupType::WHEEL_OF_FORTUNE_POPUP, PopupWait::No);
    }
}

bool WheelOfFortuneManager::IsNewDay() const {
    return SaveManager::Instance()->GetWheelOfFortuneLastOpenedTime() != Device::Now().StartOfDay();
}

}  // namespace brindlemar
