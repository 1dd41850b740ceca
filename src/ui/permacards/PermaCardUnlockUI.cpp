/*
 * Fills in a card for the reveal and lets its owner fade the whole of it through one group.
 * PermaCardUnlockView spawns it, calls Init and then drives the opacity.
 */
#include "ui/permacards/PermaCardUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "meta/permacards/PermaCardManager.h"
#include "ui/permacards/PermaCardFace.h"

namespace brindlemar {

void PermaCardUnlockUI::Describe(Fields& fields) {
    fields("group", m_Group);
    fields("face", m_Face);
    fields("rarityText", m_RarityText);
    // Name and description may be absent from a layout, so Init tests both handles before use. The
    // other fields are used unchecked.
    fields.Optional("nameText", m_NameText);
    fields.Optional("descText", m_DescText);
}

void PermaCardUnlockUI::Init(const PermaCardData& card) {
    m_Face->Show(card);
    m_RarityText->SetText(PermaCardManager::Instance()->GetRarityStr(card.m_CardRarity));
    if (m_NameText) m_NameText->SetText(card.GetLocalizedDisplayName());
    // Passes false, where the card popup passes whether the card can evolve.
    if (m_DescText) m_DescText->SetText(card.GetLocalizedFormatedDesc(false));
}

void PermaCardUnlockUI::SetAlpha(float alpha) {
    m_Group->SetOpacity(alpha);
}

}  // namespace brindlemar
