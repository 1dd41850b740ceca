/*
 * Adds a card reward to the shared evolution offer.
 */
#include "ui/evolution/SubPanelUI_Evolution.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void SubPanelUI_Evolution::Describe(Fields& fields) {
    // The base names the widgets that its setters use, so it must be called as well.
    EvolutionOfferUI::Describe(fields);
    fields("cardRewardContainer", m_CardRewardContainer);
    fields("cardRewardCurrencyAmount", m_CardRewardCurrencyAmount);
}

// Shows or hides the reward as a whole. The amount is set separately and is kept while hidden.
void SubPanelUI_Evolution::EnableCardRewardContainer(bool enabled) {
    m_CardRewardContainer->SetActive(enabled);
}

void SubPanelUI_Evolution::SetCardRewardAmount(int amount) {
    m_CardRewardCurrencyAmount->SetText(std::to_string(amount));
}

}  // namespace brindlemar
