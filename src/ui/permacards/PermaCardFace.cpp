/*
 * Draws a card's picture from its data: icon, background colour, rarity objects and an optional
 * second icon. Show sets each of these afresh, so one face can go from card to card without
 * keeping anything of the last one.
 */
#include "ui/permacards/PermaCardFace.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "meta/permacards/PermaCardManager.h"

namespace brindlemar {

void PermaCardFace::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("subIconContainer", m_SubIconContainer);
    fields("subIcon", m_SubIcon);
    fields("background", m_Background);
    fields("rarityUIs", m_RarityUIs);
    // Show uses the rarity as an index into this list without a range check, so a missing entry
    // has to be caught here.
    fields.Check("rarityUIs", m_RarityUIs.size() == kEnumNames<PermaCardData::CardRarity>.size(),
                 "needs a list for each rarity");
}

void PermaCardFace::Show(const PermaCardData& card) {
    m_Icon->SetSprite(card.m_Icon);
    m_Icon->Object().Get<Box>()->SetSize(Vec2(card.m_IconSize));
    m_Icon->Object().SetAngle(card.m_IconRot);
    m_Background->SetColor(PermaCardManager::Instance()->GetRarityColor(card.m_CardRarity));
    // Everything goes off before the chosen list goes on. In the other order, an object listed
    // under two rarities could be switched off again by the later list.
    for (const auto& elements : m_RarityUIs) {
        for (const auto& element : elements) element->SetActive(false);
    }
    for (const auto& element : m_RarityUIs[static_cast<int>(card.m_CardRarity)]) element->SetActive(true);
    // A card without a second icon hides the whole container, frame included.
    m_SubIconContainer->SetActive(static_cast<bool>(card.m_SubIcon));
    m_SubIcon->SetSprite(card.m_SubIcon);
}

}  // namespace brindlemar
