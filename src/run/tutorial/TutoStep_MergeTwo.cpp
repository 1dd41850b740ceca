/*
 * Pauses the run, waits for the end of the frame, then highlights two pieces and ends on the
 * validation button without asking for a merge.
 */
#include "run/tutorial/TutoStep_MergeTwo.h"

#include "engine/content/Fields.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep_MergeTwo::Describe(Fields& fields) {
    TutoRunStep::Describe(fields);
    fields.Required("mergeLine", m_MergeLine);
}

void TutoStep_MergeTwo::Play() {
    TutoRunStep::Play();
    // Say would lock the board too, but it runs only after the wait in ShowPair.
    GridManager::Instance()->SetInputLockRestriction(true);
    ReportProgress("Merge_4th_Block");
    Run(ShowPair());
}

void TutoStep_MergeTwo::SetMergeObjects(GridGPObject& origin, GridGPObject& destination) {
    m_MergeOrigin = &origin;
    m_MergeDest = &destination;
}

Routine TutoStep_MergeTwo::ShowPair() {
    // The merge that started the step is still under way.
    co_await EndOfFrame();
    // Either handle may be empty; the line is shown all the same, so the step can still be ended.
    if (m_MergeOrigin) Highlight(*m_MergeOrigin);
    if (m_MergeDest) Highlight(*m_MergeDest);
    Say(m_MergeLine, Stance::ACTION, Await::Validation);
}

void TutoStep_MergeTwo::OnValidationButton() {
    ReportProgress("Merge_4_Block_1");
    End();
}

}  // namespace brindlemar
