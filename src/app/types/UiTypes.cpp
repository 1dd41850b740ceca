#include "app/Types.h"
#include "ui/animation/AnimatorRandomize.h"
#include "ui/animation/PanEffect.h"
#include "ui/animation/PulseAnimUI.h"
#include "ui/animation/SelfDestroy.h"
#include "ui/animation/SpriteAnim.h"
#include "ui/animation/UISpriteAnim.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/currency/CurrencyLine.h"
#include "ui/currency/CurrencyView.h"
#include "ui/language/LanguagePopUp.h"
#include "ui/language/LanguageSelectionButton.h"
#include "ui/popups/CurrencyEarnUI.h"
#include "ui/popups/FeatureUnlockUI.h"
#include "ui/popups/InfoPopup.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/upgrades/SubPanelUI_Weapon.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/WeaponUI.h"

namespace brindlemar {

void AddUiTypes(TypeRegistry& types) {
    types.Add<PulseAnimUI>();
    types.Add<UISpriteAnim>();
    types.Add<SpriteAnim>();
    types.Add<PanEffect>();
    types.Add<AnimatorRandomize>();
    types.Add<SelfDestroy>();
    types.Add<CurrencyView>();
    types.Add<CurrencyCounter>();
    types.Add<CurrencyLine>();
    types.Add<BonusFeedbacksView>();
    types.Add<InfoPopup>();
    types.Add<FeatureUnlockUI>();
    types.Add<CurrencyEarnUI>();
    types.Add<LanguagePopUp>();
    types.Add<LanguageSelectionButton>();
    types.Add<PanelUI_Upgrade>();
    types.Add<SubPanelUI_Weapon>();
    types.Add<WeaponUI>();
    types.Add<UpgradeButton>();
}

}  // namespace brindlemar
