/*
 * Shows what it is told about the run and passes taps on Buy, pause and chest to `GameManager`.
 * Texts, prices and states arrive ready to show and go straight to the widgets, so the view holds
 * no copy that could fall out of step with the run.
 */
#include "ui/run/ProgressionView.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/GameManager.h"
#include "ui/bonuses/SpeedButton.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void ProgressionView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("levelText", m_LevelText);
    fields("waveText", m_WaveText);
    fields("progressFill", m_ProgressFill);
    fields("rewardImage", m_RewardImage);
    fields("buyButton", m_BuyButton);
    fields("buyButtonCurrencyImage", m_BuyButtonCurrencyImage);
    fields("buyButtonCurrencyPrice", m_BuyButtonCurrencyPrice);
    fields("rvButton", m_RVButton);
    fields("chestButton", m_ChestButton);
    fields("speedButton", m_SpeedButton);
    // The RV and speed buttons get no handler here; other code reaches them through their getters.
    fields.Handler("OnBuyButton", this, &ProgressionView::OnBuyButton);
    fields.Handler("OnPauseButton", this, &ProgressionView::OnPauseButton);
    fields.Handler("OnChestButton", this, &ProgressionView::OnChestButton);
}

// The currency of the Buy button is fixed, so its icon is set once here and `RefreshBuyButton`
// deals only with the price and the state.
void ProgressionView::OnWake() {
    View::OnWake();
    m_BuyButtonCurrencyImage->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::InLevel));
}

void ProgressionView::SetLevelText(const std::string& text) {
    m_LevelText->SetText(text);
}

void ProgressionView::SetWaveText(const std::string& text) {
    m_WaveText->SetText(text);
}

void ProgressionView::SetProgressFill(float fill) {
    m_ProgressFill->SetFill(fill);
}

// Switches the object that holds the image; the sprite itself is set separately by
// `SetRewardIcon`.
void ProgressionView::EnableRewardIcon(bool isShown) {
    m_RewardImage->Object().SetActive(isShown);
}

void ProgressionView::SetRewardIcon(Sprite icon) {
    m_RewardImage->SetSprite(icon);
}

// Both change in one call, so a new price is not left beside the state that belonged to the old
// one.
void ProgressionView::RefreshBuyButton(const std::string& price, bool isInteractable) {
    m_BuyButtonCurrencyPrice->SetText(price);
    m_BuyButton->SetInteractable(isInteractable);
}

void ProgressionView::EnableRVButton(bool isShown) {
    m_RVButton->Object().SetActive(isShown);
}

void ProgressionView::SetRVButtonLocked(bool isLocked) {
    m_RVButton->SetLocked(isLocked);
}

void ProgressionView::EnableChestButton(bool isShown) {
    // It takes the Buy button's place, where a quick second tap on Buy may already be on its way.
    if (isShown && !m_ChestButton->IsActive()) m_ChestButton->Get<Button>()->HoldOffTaps();
    // This has to come after the check above, which reads whether the button was still hidden.
    // Activated first, the button would already count as shown and its taps would not be held off.
    // Repeated calls with true skip the hold for the same reason.
    m_ChestButton->SetActive(isShown);
}

void ProgressionView::EnableSpeedButton(bool isShown) {
    m_SpeedButton->Object().SetActive(isShown);
}

void ProgressionView::OnBuyButton() {
    PlayUITap();
    GameManager::Instance()->OnBuyButton();
}

void ProgressionView::OnPauseButton() {
    PlayUITap();
    GameManager::Instance()->OnPauseButton();
}

// Unlike the Buy and pause handlers, this one plays no tap sound of its own.
void ProgressionView::OnChestButton() {
    GameManager::Instance()->OnChestButton();
}

}  // namespace brindlemar
