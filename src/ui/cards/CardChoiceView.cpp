/*
 * Keeps the list of cards on offer and plays their animations by index. RegisterCard() appends an
 * entry, so an index is the order of registration and stays valid until ClearCards(). What a pick
 * means is decided elsewhere: this view only spawns, animates and clears the cards and gives
 * access to the two video buttons.
 */
#include "ui/cards/CardChoiceView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Box.h"
#include "foundation/remote/BalancingRecords.h"
#include "ui/cards/CardUI.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void CardChoiceView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("contentTr", m_ContentTr);
    fields("normalContentHeight", m_NormalContentHeight);
    fields("cardTokenContentHeight", m_CardTokenContentHeight);
    fields("cardContainer", m_CardContainer);
    fields("cardPrefab", m_CardPrefab);
    fields("dealInterval", m_DealInterval);
    fields("takeAllRVContainer", m_TakeAllRVContainer);
    fields("takeAllRVButton", m_TakeAllRVButton);
    fields("rerollRVContainer", m_RerollRVContainer);
    fields("rerollRVButton", m_RerollRVButton);
}

void CardChoiceView::OnStart() {
    const bool hasPrices = RemoteClasses::CardCurrency::GetConfig().enableSystem;
    // The content takes its second height when the card currency is switched on in the remote
    // settings. This is read once at the start, so a later change does not resize the view.
    m_ContentTr->SetHeight(hasPrices ? m_CardTokenContentHeight : m_NormalContentHeight);
}

CardUI& CardChoiceView::RegisterCard(const CardData& card, bool isByRV) {
    // emplace_back() returns the stored handle, which is followed to the card itself, so the
    // reference does not depend on the vector's storage.
    CardUI& entry = *m_CardUIs.emplace_back(m_CardPrefab.Spawn(m_CardContainer));
    entry.Init(card, CardUI::DescriptionMode::CHOICE, isByRV);
    return entry;
}

void CardChoiceView::ClearCards() {
    // The objects go first, since the list holds the handles needed to reach them.
    for (const auto& entry : m_CardUIs) entry->Object().Destroy();
    m_CardUIs.clear();
}

void CardChoiceView::PlayDealAnim() {
    // Each card waits one interval longer than the one before: at 0.2 the first three start after
    // 0, 0.2 and 0.4 seconds.
    for (int i = 0; i < Count(m_CardUIs); ++i) m_CardUIs[i]->PlayDealAnim(i * m_DealInterval);
}

void CardChoiceView::PlaySelectAnim(int index) {
    // Turned off before the animation starts, so the card takes no further tap while it plays. An
    // index without a card throws.
    m_CardUIs.at(index)->SetButtonEnabled(false);
    m_CardUIs.at(index)->PlaySelectAnim();
}

void CardChoiceView::PlaySkipAnim(int index) {
    m_CardUIs.at(index)->SetButtonEnabled(false);
    m_CardUIs.at(index)->PlaySkipAnim();
}

RVButton& CardChoiceView::GetTakeAllRVButton() const {
    return *m_TakeAllRVButton;
}

RVButton& CardChoiceView::GetRerollRVButton() const {
    return *m_RerollRVButton;
}

}  // namespace brindlemar
