/*
 * Fills the reward screen with texts its caller has already formatted, and hands the tap on
 * Continue to `GameManager`. No reward or multiplier is worked out here.
 */
#include "ui/run/EndRewardView.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/GameManager.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void EndRewardView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("rvButtonContainer", m_RVButtonContainer);
    fields("rvButton", m_RVButton);
    fields("continueButton", m_ContinueButton);
    fields("skipButton", m_SkipButton);
    fields("scRewardIcon", m_SCRewardIcon);
    fields("scRewardText", m_SCRewardText);
    fields("rewardMultText", m_RewardMultText);
    fields("tooltipContainer", m_TooltipContainer);
    fields.Handler("OnContinueButton", this, &EndRewardView::OnContinueButton);
}

// Leaves out the call to `View::OnWake` on purpose: adding it would hide the screen in the middle
// of the `Show` that woke it. The icon depends only on the currency type, so setting it once is
// enough.
void EndRewardView::OnWake() {
    m_SCRewardIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::Soft));
}

void EndRewardView::SetRewardMultiplier(const std::string& text) {
    m_RewardMultText->SetText(text);
}

void EndRewardView::SetSCReward(const std::string& text) {
    m_SCRewardText->SetText(text);
}

void EndRewardView::OnContinueButton() {
    PlayUITap();
    GameManager::Instance()->OnEndContinueButton();
}

}  // namespace brindlemar
