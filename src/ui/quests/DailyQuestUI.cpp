/*
 * Displays one quest and reports its buttons to DailyQuestManager under the quest's key. Init has
 * to come first, as it stores that key and connects the reroll button. The row then has three
 * states: in progress, claimable and validated, set through SetClaimable and SetValidated, which
 * both touch the two buttons.
 */
#include "ui/quests/DailyQuestUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/quests/DailyQuestManager.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void DailyQuestUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("backImage", m_BackImage);
    fields("titleText", m_TitleText);
    fields("descText", m_DescText);
    fields("backActiveColor", m_BackActiveColor);
    fields("progressFill", m_ProgressFill);
    fields("progressText", m_ProgressText);
    fields("rewardContainer", m_RewardContainer);
    fields("rewardIcon", m_RewardIcon);
    fields("rewardText", m_RewardText);
    fields("rerollButton", m_RerollButton);
    fields("claimButton", m_ClaimButton);
    fields("validatedContainer", m_ValidatedContainer);
    fields("backValidatedColor", m_BackValidatedColor);
    fields.Handler("OnClaimButton", this, &DailyQuestUI::OnClaimButton);
}

void DailyQuestUI::Init(std::string questKey) {
    m_Key = std::move(questKey);
    m_RerollButton->SetRVName("RerollDailyQuest");
    // Adds a listener, so Init belongs once to each new row, as RegisterDailyQuest does it. The
    // claim button needs none, being tied by its handler name in Describe.
    Listen(m_RerollButton->onRVSuccess, this, &DailyQuestUI::OnRerollButton);
}

void DailyQuestUI::SetIcon(Sprite icon) {
    m_Icon->SetSprite(icon);
}

void DailyQuestUI::SetTitle(std::string_view text) {
    m_TitleText->SetText(text);
}

void DailyQuestUI::SetDesc(std::string_view text) {
    m_DescText->SetText(text);
}

void DailyQuestUI::SetProgress(float fill, std::string_view text) {
    m_ProgressFill->SetFill(fill);
    m_ProgressText->SetText(text);
}

void DailyQuestUI::SetReward(Sprite icon, std::string_view text) {
    m_RewardIcon->SetSprite(icon);
    m_RewardText->SetText(text);
}

void DailyQuestUI::SetSiblingIndex(int index) {
    Object().SetSiblingIndex(index);
}

// Exactly one of the two buttons shows after this call: claim for a finished quest, reroll for one
// still running.
void DailyQuestUI::SetClaimable(bool isClaimable) {
    m_ClaimButton->SetActive(isClaimable);
    m_RerollButton->Object().SetActive(!isClaimable);
}

// For a validated quest, call this after SetClaimable: SetClaimable(false) would bring the reroll
// button back. Passing false restores the colour and the reward but neither button, so
// SetClaimable has to choose between them.
void DailyQuestUI::SetValidated(bool isValidated) {
    if (isValidated) {
        m_ClaimButton->SetActive(false);
        m_RerollButton->Object().SetActive(false);
    }
    m_BackImage->SetColor(isValidated ? m_BackValidatedColor : m_BackActiveColor);
    // The reward and the validated mark take turns: one is active exactly when the other is not.
    m_RewardContainer->SetActive(!isValidated);
    m_ValidatedContainer->SetActive(isValidated);
}

Vec2 DailyQuestUI::ClaimPosition() const {
    return m_ClaimButton->Position();
}

void DailyQuestUI::OnRerollButton() {
    DailyQuestManager::Instance()->OnRerollDailyQuestButton(m_Key);
}

void DailyQuestUI::OnClaimButton() {
    DailyQuestManager::Instance()->OnClaimDailyQuestButton(m_Key);
}

}  // namespace brindlemar
