/*
 * Registers the interface types, from tutorial overlays and panels to popups, buttons and run
 * views, with the registry it is handed. Each type is named as a template argument, one call to a
 * line, with no condition or loop, so every call of the function goes through the whole list.
 * Apart from the registry header, each include matches exactly one line in the body. A new type
 * therefore needs both an include and an Add line.
 */
#include "app/Types.h"
#include "ui/UIBinding.h"
#include "ui/animation/AnimatorRandomize.h"
#include "ui/animation/PanEffect.h"
#include "ui/animation/PulseAnimUI.h"
#include "ui/animation/SelfDestroy.h"
#include "ui/animation/SpriteAnim.h"
#include "ui/animation/UISpriteAnim.h"
#include "ui/bonuses/BenedictionButton.h"
#include "ui/bonuses/BenedictionPopup.h"
#include "ui/bonuses/BenedictionUI.h"
#include "ui/bonuses/SpeedButton.h"
#include "ui/boss/BossIntroView.h"
#include "ui/boss/BossView.h"
#include "ui/cards/CardChoiceView.h"
#include "ui/cards/CardUI.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/currency/CurrencyLine.h"
#include "ui/currency/CurrencyView.h"
#include "ui/evolution/AgeUI.h"
#include "ui/evolution/EvolutionTimelinePopup.h"
#include "ui/evolution/PanelUI_Evolution.h"
#include "ui/evolution/SubPanelUI_Evolution.h"
#include "ui/heroes/CharacterCategoryUI.h"
#include "ui/heroes/CharacterDeckPopup.h"
#include "ui/heroes/CharacterSkillPopup.h"
#include "ui/heroes/CharacterSkillUI.h"
#include "ui/heroes/CharacterUI.h"
#include "ui/heroes/FakeCharacterUI.h"
#include "ui/heroes/PanelUI_Character.h"
#include "ui/language/LanguagePopUp.h"
#include "ui/language/LanguageSelectionButton.h"
#include "ui/menu/MenuBackdrop.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PanelButtonUI_Selection.h"
#include "ui/menu/PanelUI_Combat.h"
#include "ui/menu/PreparationView.h"
#include "ui/permacards/PanelUI_PermaCard.h"
#include "ui/permacards/PermaCardActiveSlotUI.h"
#include "ui/permacards/PermaCardFace.h"
#include "ui/permacards/PermaCardPopup.h"
#include "ui/permacards/PermaCardSlotUI.h"
#include "ui/permacards/PermaCardUI.h"
#include "ui/permacards/PermaCardUnlockUI.h"
#include "ui/permacards/PermaCardUnlockView.h"
#include "ui/popups/CurrencyEarnUI.h"
#include "ui/popups/FeatureUnlockUI.h"
#include "ui/popups/InfoPopup.h"
#include "ui/run/EndLevelView.h"
#include "ui/run/EndRewardView.h"
#include "ui/run/PauseView.h"
#include "ui/run/ProgressionView.h"
#include "ui/run/ResumePopup.h"
#include "ui/run/ReviveView.h"
#include "ui/save/SaveTroubleView.h"
#include "ui/save/SaveTroubleWatch.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/shop/DailyOfferContent_UI.h"
#include "ui/shop/DailyOffer_UI.h"
#include "ui/shop/EvolutiveHCSlot_UI.h"
#include "ui/shop/EvolutiveHC_UI.h"
#include "ui/shop/PanelUI_Shop.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoMask.h"
#include "ui/tutorial/TutoScrim.h"
#include "ui/tutorial/TutoSwipe.h"
#include "ui/tutorial/TutoView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/upgrades/SubPanelUI_Weapon.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/WeaponUI.h"
#include "ui/weapons/InvokeButton.h"
#include "ui/weapons/LevelUpFlare.h"
#include "ui/weapons/SubPanelUI_WeaponVariant.h"
#include "ui/weapons/WeaponShardableAgeUI.h"
#include "ui/weapons/WeaponShardablePopup.h"
#include "ui/weapons/WeaponShardableSlotUI.h"
#include "ui/weapons/WeaponShardableTierUI.h"
#include "ui/weapons/WeaponShardableUI.h"
#include "ui/weapons/WeaponShardableUnlockUI.h"
#include "ui/weapons/WeaponShardableUnlockView.h"
#include "ui/weapons/WeaponVariantAgeUI.h"
#include "ui/weapons/WeaponVariantSlotUI.h"
#include "ui/widgets/RVButton.h"
#include "ui/widgets/RVButton_LimitedBySession.h"
#include "ui/widgets/ReadingOrder.h"
#include "ui/widgets/ScrollHint.h"

namespace brindlemar {

// The includes are sorted by folder while the calls follow an order of their own. To check that a
// type is listed, search for its name rather than comparing the two lists from top to bottom.
void AddUiTypes(TypeRegistry& types) {
    types.Add<TutoHandUI>();
    types.Add<TutoMask>();
    types.Add<TutoScrim>();
    types.Add<TutoSwipe>();
    types.Add<TutoView>();
    // The rest of the ui/animation types come further down, starting at UISpriteAnim; this one
    // stands apart from them.
    types.Add<PulseAnimUI>();
    types.Add<AgeUI>();
    types.Add<EvolutionTimelinePopup>();
    types.Add<PanelUI_Evolution>();
    types.Add<SubPanelUI_Evolution>();
    types.Add<PanelUI_PermaCard>();
    types.Add<PermaCardActiveSlotUI>();
    types.Add<PermaCardFace>();
    types.Add<PermaCardPopup>();
    types.Add<PermaCardSlotUI>();
    types.Add<PermaCardUI>();
    types.Add<PermaCardUnlockUI>();
    types.Add<PermaCardUnlockView>();
    // UISpriteAnim and SpriteAnim are two separate classes with their own headers. Add is
    // instantiated for the exact type named, so each has its own line.
    types.Add<UISpriteAnim>();
    types.Add<SpriteAnim>();
    types.Add<PanEffect>();
    types.Add<AnimatorRandomize>();
    types.Add<SelfDestroy>();
    types.Add<BossIntroView>();
    types.Add<BossView>();
    types.Add<CurrencyView>();
    types.Add<CurrencyCounter>();
    types.Add<CurrencyLine>();
    types.Add<BonusFeedbacksView>();
    types.Add<InfoPopup>();
    types.Add<SaveTroubleView>();
    types.Add<SaveTroubleWatch>();
    types.Add<FeatureUnlockUI>();
    // Included from ui/popups, unlike the other types with Currency in their name, which come from
    // ui/currency.
    types.Add<CurrencyEarnUI>();
    // Spelled PopUp with a capital U, where the other popups in this list end in Popup. C++ names
    // are case-sensitive, so the spelling has to match the class.
    types.Add<LanguagePopUp>();
    types.Add<LanguageSelectionButton>();
    types.Add<PanelUI_Upgrade>();
    types.Add<SubPanelUI_Weapon>();
    // WeaponUI and SubPanelUI_Weapon come from ui/upgrades, whereas the similarly named
    // WeaponShardableUI and SubPanelUI_WeaponVariant come from ui/weapons. Take care to pick the
    // right one when editing these lines.
    types.Add<WeaponUI>();
    types.Add<UpgradeButton>();
    types.Add<InvokeButton>();
    types.Add<LevelUpFlare>();
    types.Add<SubPanelUI_WeaponVariant>();
    types.Add<WeaponShardableAgeUI>();
    types.Add<WeaponShardablePopup>();
    types.Add<WeaponShardableSlotUI>();
    types.Add<WeaponShardableTierUI>();
    types.Add<WeaponShardableUI>();
    types.Add<WeaponShardableUnlockUI>();
    types.Add<WeaponShardableUnlockView>();
    types.Add<WeaponVariantAgeUI>();
    types.Add<WeaponVariantSlotUI>();
    types.Add<RVButton>();
    // The line for RVButton does not stand in for this one: a template argument names one type,
    // and neither a base nor a variant of it is implied.
    types.Add<RVButton_LimitedBySession>();
    types.Add<ScrollHint>();
    types.Add<ReadingOrder>();
    types.Add<ProgressionView>();
    types.Add<PauseView>();
    types.Add<ReviveView>();
    types.Add<ResumePopup>();
    types.Add<EndLevelView>();
    types.Add<EndRewardView>();
    // Comes from ui/bonuses together with the three Benediction types below, not from ui/run like
    // the views above it.
    types.Add<SpeedButton>();
    types.Add<BenedictionButton>();
    types.Add<BenedictionPopup>();
    types.Add<BenedictionUI>();
    types.Add<PanelUI_Shop>();
    types.Add<DailyOffer_UI>();
    types.Add<DailyOfferContent_UI>();
    // Despite the similar start to their names, this type and the slot after it belong to the
    // ui/shop headers, not to the ui/evolution ones registered near the top.
    types.Add<EvolutiveHC_UI>();
    types.Add<EvolutiveHCSlot_UI>();
    // The one type here whose header sits directly in ui/ rather than in a subfolder.
    types.Add<UIBinding>();
    types.Add<PreparationView>();
    types.Add<MenuBackdrop>();
    types.Add<PanelButtonUI>();
    types.Add<PanelButtonUI_Selection>();
    types.Add<PanelUI_Combat>();
    types.Add<PanelUI_Character>();
    types.Add<CharacterUI>();
    types.Add<FakeCharacterUI>();
    types.Add<CharacterDeckPopup>();
    types.Add<CharacterSkillPopup>();
    types.Add<CharacterCategoryUI>();
    types.Add<CharacterSkillUI>();
    types.Add<SettingsPopup>();
    types.Add<CardChoiceView>();
    types.Add<CardUI>();
}

}  // namespace brindlemar
