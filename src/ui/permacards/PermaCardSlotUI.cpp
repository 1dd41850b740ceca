/*
 * Keeps at most one spawned card widget in a container and swaps it with an empty look. SetData
 * and ClearData change the two together, while the other calls only pass through to the card.
 */
#include "ui/permacards/PermaCardSlotUI.h"

#include "engine/content/Fields.h"
#include "ui/permacards/PermaCardUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void PermaCardSlotUI::Describe(Fields& fields) {
    fields("cardContainer", m_CardContainer);
    fields("emptyImage", m_EmptyImage);
}

PermaCardUI& PermaCardSlotUI::SetData(Template<PermaCardUI> prefab, const PermaCardData& card) {
    // The old widget goes first, because the handle to it is overwritten below.
    ClearEntry(m_PermaCardUI);
    EnableEmptyImage(false);
    m_PermaCardUI = prefab.Spawn(m_CardContainer);
    m_PermaCardUI->Init(card);
    return *m_PermaCardUI;
}

void PermaCardSlotUI::ClearData() {
    ClearEntry(m_PermaCardUI);
    EnableEmptyImage(true);
}

void PermaCardSlotUI::RefreshData() {
    // An empty slot has no widget, so a refresh of a whole row can include it.
    if (m_PermaCardUI) m_PermaCardUI->Refresh();
}

void PermaCardSlotUI::SetCardHighlighted(bool isHighlighted) {
    if (m_PermaCardUI) m_PermaCardUI->SetHighlighted(isHighlighted);
}

void PermaCardSlotUI::EnableEmptyImage(bool enabled) {
    m_EmptyImage->SetActive(enabled);
}

}  // namespace brindlemar
