#include "meta/wheel/WheelOfFortuneManager.h"

#include <fmt/core.h>

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/wheel/WheelOfFortunePopup.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {

void WheelOfFortuneManager::Describe(Fields& fields) {
    fields.Required("featureUnlock", m_FeatureUnlock);
    fields("wheelOfFortunePrizes", m_WheelOfFortunePrizes);
    fields.Check("wheelOfFortunePrizes", !m_WheelOfFortunePrizes.empty(), "needs a prize");
    fields("nbSlices", m_NbSlices);
    fields.Check("nbSlices", m_NbSlices % 2 == 0 && m_NbSlices >= kMinSlices && m_NbSlices <= kMaxSlices,
                 fmt::format("No slice sprite for this number of slices: {}", m_NbSlices));
}

void WheelOfFortuneManager::OnWake() {
    RemoteClasses::WheelOfFortune::Init();
    m_PrizeHandler = PrizeHandler(m_WheelOfFortunePrizes, m_NbSlices);
}

void WheelOfFortuneManager::OnStart() {
    const bool wasUnlocked = m_FeatureUnlock.IsUnlocked();
    const bool isOpen = RemoteClasses::WheelOfFortune::GetConfig().enableSystem && m_FeatureUnlock.UnlockIfReached();
    PreparationView::Instance()->EnableWheelOfFortuneButton(isOpen);
    if (isOpen && !wasUnlocked) {
        PopupManager::Instance()->RegisterPopup<WheelOfFortunePopup>(PopupType::WHEEL_OF_FORTUNE_POPUP, PopupWait::No);
    }
}

bool WheelOfFortuneManager::IsNewDay() const {
    return SaveManager::Instance()->GetWheelOfFortuneLastOpenedTime() != Device::Now().StartOfDay();
}

}  // namespace brindlemar
