/*
 * Opens itself and the hand cursor on activation, then lets a tap switch on one choice object and
 * switch off the others.
 */
#include "tools/skirmish/CPICharacterSelectionView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "tools/skirmish/HandView.h"

namespace brindlemar {

void CPICharacterSelectionView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("choiceObjects", m_ChoiceObjects);
    fields.Handler("OnButtonTap", this, &CPICharacterSelectionView::OnButtonTap);
}

void CPICharacterSelectionView::OnActivate() {
    Show();
    HandView::Instance()->Show();
}

void CPICharacterSelectionView::OnButtonTap(int index) {
    for (int i = 0; i < Count(m_ChoiceObjects); ++i) {
        // Empty entries are skipped but keep their place, so the later objects still match their
        // button's index.
        if (m_ChoiceObjects[i]) m_ChoiceObjects[i]->SetActive(i == index);
    }
}

}  // namespace brindlemar
