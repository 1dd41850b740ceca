/*
 * Shows one step of the ladder: an amount and an icon set by `Init`, and three marks switched one
 * by one. The slot does not tie the marks together, so its owner has to keep them consistent.
 */
#include "ui/shop/EvolutiveHCSlot_UI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void EvolutiveHCSlot_UI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("hcRewardText", m_HCRewardText);
    fields("highlightedContainer", m_HighlightedContainer);
    fields("claimedContainer", m_ClaimedContainer);
    fields("notifContainer", m_NotifContainer);
}

void EvolutiveHCSlot_UI::Init(int amount, Sprite icon) {
    m_HCRewardText->SetText(std::to_string(amount));
    m_Icon->SetSprite(icon);
}

void EvolutiveHCSlot_UI::SetHighlighted(bool highlighted) {
    m_HighlightedContainer->SetActive(highlighted);
}

void EvolutiveHCSlot_UI::SetClaimed(bool claimed) {
    m_ClaimedContainer->SetActive(claimed);
}

// Marking the step as claimed does not clear this; it takes a call of its own.
void EvolutiveHCSlot_UI::EnableNotif(bool enabled) {
    m_NotifContainer->SetActive(enabled);
}

}  // namespace brindlemar
