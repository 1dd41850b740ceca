/*
 * Fills a scrolling list with one entry per registered card and puts the entries in descending
 * order of value. They are spawned in the order of registration, so SortCards has to run after the
 * last RegisterCard.
 */
#include "ui/heroes/CharacterDeckPopup.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/sound/SoundManager.h"
#include "ui/cards/CardUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void CharacterDeckPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("scrollView", m_ScrollView);
    fields("cardContainer", m_CardContainer);
    fields("cardPrefab", m_CardPrefab);
    fields.Handler("OnCloseButton", this, &CharacterDeckPopup::OnCloseButton);
}

void CharacterDeckPopup::Show() {
    View::Show();
    m_ScrollView->SetPosition(0);
}

void CharacterDeckPopup::RegisterCard(const CardData& card) {
    CardUI* entry = m_CardPrefab.Spawn(m_CardContainer);
    entry->Init(card, CardUI::DescriptionMode::DECK, false);
    entry->SetButtonEnabled(false);
    m_CardUIs.emplace_back(entry);
}

void CharacterDeckPopup::SortCards() {
    // With values 1, 3 and 2 the order becomes 3, 2, 1; cards of equal value keep the order in
    // which they were registered.
    std::ranges::stable_sort(m_CardUIs, std::greater(),
                             [](const auto& entry) { return entry->GetCardData()->m_CardValue; });
    // Sorting the vector moves nothing on screen; the sibling indices carry the new order over to
    // the scene.
    for (int i = 0; i < Count(m_CardUIs); ++i) m_CardUIs[i]->Object().SetSiblingIndex(i);
}

void CharacterDeckPopup::ClearCards() {
    ClearEntries(m_CardUIs);
}

void CharacterDeckPopup::OnCloseButton() {
    PlayUITap();
    Hide();
}

}  // namespace brindlemar
