/*
 * Keeps a button beside the data of each upgrade and carries calls both ways: figures from the
 * data to the buttons, and taps from a button's index to the manager.
 */
#include "tools/incrementals/IncrementalView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "tools/incrementals/IncrementalButton.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalManager.h"

namespace brindlemar {

void IncrementalView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("buttonContainer", m_ButtonContainer);
    fields("buttonPrefab", m_ButtonPrefab);
}

void IncrementalView::RegisterIncremental(const IncrementalData& data) {
    IncrementalButton* button = m_ButtonPrefab.Spawn(m_ButtonContainer);
    // The count before the entry is added is the index it will get, so entries must not be
    // reordered or removed.
    button->Init(Count(m_Entries), data);
    // Only the address is kept, so the data must outlive the view's use of it.
    m_Entries.push_back({button, &data});
}

void IncrementalView::RefreshButtons() const {
    for (const auto& [button, data] : m_Entries) {
        const int step = data->GetStep();
        button->Refresh(step, data->GetPrice(step), data->GetFormatedValue(step), data->IsBuyable(step),
                        data->IsMax(step));
    }
}

void IncrementalView::OnButtonTap(int index) const {
    IncrementalManager::Instance()->OnButtonTap(*m_Entries[index].data);
}

}  // namespace brindlemar
