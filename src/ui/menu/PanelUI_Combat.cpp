/*
 * Fills the widgets of the combat page with values that its callers have already worked out, and
 * passes its button presses on. The setters keep no state and derive nothing: text arrives
 * formatted, and whether a part is shown is the caller's decision. Presses go to the phase
 * machine, the game manager or the main menu. The currency icons are the exception, as the page
 * fetches them itself on waking.
 */
#include "ui/menu/PanelUI_Combat.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {

void PanelUI_Combat::Describe(Fields& fields) {
    fields("progressBarContainer", m_ProgressBarContainer);
    fields("progressBarTimelineText", m_ProgressBarTimelineText);
    fields("progressBarAgeText", m_ProgressBarAgeText);
    fields("progressBarAgeIcon", m_ProgressBarAgeIcon);
    fields("progressBarNextAgeText", m_ProgressBarNextAgeText);
    fields("progressBarNextAgeIcon", m_ProgressBarNextAgeIcon);
    fields("progressBarFill", m_ProgressBarFill);
    fields("progressBarCurrencyIcon", m_ProgressBarCurrencyIcon);
    fields("progressBarText", m_ProgressBarText);
    fields("evolveButton", m_EvolveButton);
    fields("worldContainer", m_WorldContainer);
    fields("timelineText", m_TimelineText);
    fields("worldText", m_WorldText);
    // The three optional widgets may be absent from a layout, so their handles are tested before
    // use in SetLevel, SetLevelIcon and EnableCompletedContainer. The other widgets are used
    // without a test and have to be present.
    fields.Optional("levelText", m_LevelText);
    fields.Optional("levelIcon", m_LevelIcon);
    fields("prevLevelButton", m_PrevLevelButton);
    fields("nextLevelButton", m_NextLevelButton);
    fields.Optional("completedContainer", m_CompletedContainer);
    fields("evolveTokenRewardContainer", m_EvolveTokenRewardContainer);
    fields("evolveTokenRewardIcon", m_EvolveTokenRewardIcon);
    fields("evolveTokenRewardAmount", m_EvolveTokenRewardAmount);
    fields("scRewardContainer", m_SCRewardContainer);
    fields("scRewardIcon", m_SCRewardIcon);
    fields("scRewardAmount", m_SCRewardAmount);

    fields.Handler("OnPlayButton", this, &PanelUI_Combat::OnPlayButton);
    fields.Handler("OnPrevLevelButton", this, &PanelUI_Combat::OnPrevLevelButton);
    fields.Handler("OnNextLevelButton", this, &PanelUI_Combat::OnNextLevelButton);
    fields.Handler("OnEvolveButton", this, &PanelUI_Combat::OnEvolveButton);
}

// These icons depend on the currency type alone, so they are set once here and the reward setters
// change only the amounts. The progress bar and the evolve reward share the evolve token's icon.
void PanelUI_Combat::OnWake() {
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    m_ProgressBarCurrencyIcon->SetSprite(wallet.GetCurrencyIcon(GameCurrencyType::EvolveToken));
    m_EvolveTokenRewardIcon->SetSprite(wallet.GetCurrencyIcon(GameCurrencyType::EvolveToken));
    m_SCRewardIcon->SetSprite(wallet.GetCurrencyIcon(GameCurrencyType::Soft));
}

void PanelUI_Combat::EnableProgressBarContainer(bool enabled) {
    m_ProgressBarContainer->SetActive(enabled);
}

void PanelUI_Combat::SetProgressBarTimelineText(std::string_view text) {
    m_ProgressBarTimelineText->SetText(text);
}

void PanelUI_Combat::SetProgressBarAge(const Sprite& icon, std::string_view name) {
    m_ProgressBarAgeIcon->SetSprite(icon);
    m_ProgressBarAgeText->SetText(name);
}

void PanelUI_Combat::SetNextProgressBarAge(const Sprite& icon, std::string_view name) {
    m_ProgressBarNextAgeIcon->SetSprite(icon);
    m_ProgressBarNextAgeText->SetText(name);
}

// The fill and its text are independent inputs. Nothing here derives one from the other, so the
// caller has to keep them in step.
void PanelUI_Combat::SetProgressBarFill(float fill, std::string_view text) {
    m_ProgressBarFill->SetFill(fill);
    m_ProgressBarText->SetText(text);
}

void PanelUI_Combat::EnableEvolveButton(bool enabled) {
    // Switches the button's whole scene object, so a disabled button disappears instead of staying
    // visible but greyed. The previous and next level buttons work the same way.
    m_EvolveButton->Object().SetActive(enabled);
}

void PanelUI_Combat::EnableWorldContainer(bool enabled) {
    m_WorldContainer->SetActive(enabled);
}

void PanelUI_Combat::SetTimelineText(std::string_view text) {
    m_TimelineText->SetText(text);
}

void PanelUI_Combat::SetWorldText(std::string_view text) {
    m_WorldText->SetText(text);
}

void PanelUI_Combat::SetLevel(std::string_view text) {
    // Without the widget the call does nothing, so the caller can fill either layout with the same
    // sequence of calls.
    if (m_LevelText) m_LevelText->SetText(text);
}

void PanelUI_Combat::SetLevelIcon(const Sprite& icon) {
    if (m_LevelIcon) m_LevelIcon->SetSprite(icon);
}

void PanelUI_Combat::EnableCompletedContainer(bool enabled) {
    if (m_CompletedContainer) m_CompletedContainer->SetActive(enabled);
}

void PanelUI_Combat::EnablePrevLevelButton(bool enabled) {
    m_PrevLevelButton->Object().SetActive(enabled);
}

void PanelUI_Combat::EnableNextLevelButton(bool enabled) {
    m_NextLevelButton->Object().SetActive(enabled);
}

void PanelUI_Combat::EnableEvolveTokenRewardContainer(bool enabled) {
    m_EvolveTokenRewardContainer->SetActive(enabled);
}

void PanelUI_Combat::SetEvolveTokenReward(std::string_view amount) {
    m_EvolveTokenRewardAmount->SetText(amount);
}

void PanelUI_Combat::EnableSCRewardContainer(bool enabled) {
    m_SCRewardContainer->SetActive(enabled);
}

void PanelUI_Combat::SetSCReward(std::string_view amount) {
    m_SCRewardAmount->SetText(amount);
}

void PanelUI_Combat::OnPlayButton() {
    PlayUITap();
    // The run starts through the phase change; the page does not hide itself or touch the menu
    // here.
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
}

void PanelUI_Combat::OnPrevLevelButton() {
    PlayUITap();
    // GameManager decides what the press means. The page changes no level text or arrow itself and
    // shows a new level when its setters are called.
    GameManager::Instance()->OnPrevLevelButton();
}

void PanelUI_Combat::OnNextLevelButton() {
    PlayUITap();
    GameManager::Instance()->OnNextLevelButton();
}

// Plays no tap sound of its own, because both menu calls below go through OnTabButton, which
// already plays it.
void PanelUI_Combat::OnEvolveButton() {
    PreparationView& menu = *PreparationView::Instance();
    // In shardable mode evolution has a tab of its own. In the other modes ChangePanel does not
    // refresh that tab, and evolution is reached as a sub-panel of the upgrade page.
    if (UpgradeManager::Instance()->GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE) {
        menu.OnEvolutionButton();
        return;
    }
    // The upgrade page is opened first, so its object has been activated by the time the sub-panel
    // is chosen.
    menu.OnUpgradeButton();
    menu.m_UpgradePanel->SelectEvolutionSubPanel();
}

}  // namespace brindlemar
