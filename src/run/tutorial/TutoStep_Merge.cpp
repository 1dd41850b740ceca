/*
 * Teaches a merge in four phases: an intro, a purchase, a look at both pieces, and the drag
 * itself. The destination is given through SetMergeDest, and the origin is the piece that
 * OnPieceBought receives. AskToMerge may exchange the two before it limits the board and plays the
 * hand, and OnObjectMerged ends the step when that very pair is merged.
 */
#include "run/tutorial/TutoStep_Merge.h"

#include "engine/content/Fields.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {
namespace {

// Only a target on the grid is put to the merge check; one off the grid counts as reachable.
bool CanGoOnto(const GridGPObject& piece, const GridGPObject& target) {
    return !target.IsAttachedToGrid() || GridManager::Instance()->IsObjectMergeable(piece, target);
}

/// Swaps the two if need be, so that the merge is possible and ends on the grid, as far left as it can.
void FindBestTutoMerge(Handle<GridGPObject>& origin, Handle<GridGPObject>& destination) {
    const bool goesForth = CanGoOnto(*origin, *destination);
    const bool goesBack = CanGoOnto(*destination, *origin);
    const bool isOriginOnGrid = origin->IsAttachedToGrid();
    // Without this return, the preference below could swap a possible merge into an impossible
    // one. An origin off the grid needs no such guard, because goesBack is then true.
    if (isOriginOnGrid && goesForth && !goesBack) return;

    // If just one piece is on the grid, that one should be the destination. Otherwise the left one
    // should: with the origin at x = 1 and the destination at x = 4, they swap, and the drag goes
    // from 4 to 1.
    const bool isBetterSwapped = isOriginOnGrid != destination->IsAttachedToGrid()
                                     ? isOriginOnGrid
                                     : destination->Object().Position().x > origin->Object().Position().x;
    // A merge that works only backwards is swapped whatever the places. The handles are
    // references, so the caller's own members change.
    if ((goesBack && !goesForth) || isBetterSwapped) std::swap(origin, destination);
}

}  // namespace

void TutoStep_Merge::Describe(Fields& fields) {
    TutoRunStep::Describe(fields);
    fields.Required("introLine", m_IntroLine);
    fields.Required("buyLine", m_BuyLine);
    fields.Required("buyMaskSize", m_BuyMaskSize);
    fields.Required("blockLine", m_BlockLine);
    fields.Required("mergeLine", m_MergeLine);
}

void TutoStep_Merge::Play() {
    TutoRunStep::Play();
    // Lasts for the whole step; the handler itself picks out the pair that counts.
    KeepWhilePlaying(GridManager::Instance()->onObjectMerged.Subscribe(this, &TutoStep_Merge::OnObjectMerged));
    Enter(Phase::Intro);
}

void TutoStep_Merge::SetMergeDest(GridGPObject& piece) {
    m_MergeDest = &piece;
}

void TutoStep_Merge::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    switch (phase) {
        case Phase::Intro: return Say(m_IntroLine, Stance::CONGRATS, Await::Validation);
        case Phase::Buy: return AskToBuy(m_BuyLine, Stance::ACTION, m_BuyMaskSize);
        case Phase::Block:
            // Both handles must be filled by now, the origin by OnPieceBought and the destination
            // by SetMergeDest.
            Highlight(*m_MergeOrigin);
            Highlight(*m_MergeDest);
            return Say(m_BlockLine, Stance::EXPLAIN, Await::Validation);
        case Phase::Merge: return AskToMerge();
    }
}

void TutoStep_Merge::AskToMerge() {
    // Must run before the restriction and the hand, which both depend on which piece is dragged.
    FindBestTutoMerge(m_MergeOrigin, m_MergeDest);
    GridManager::Instance()->SetObjectRestriction(true, m_MergeOrigin);
    Overlay().RegisterHand().Play(m_MergeOrigin->Object(), m_MergeDest->Object(), TutoHandUI::Space::World,
                                  TutoHandUI::Repeat::Restart);
    Say(m_MergeLine, Stance::ACTION, Await::Drag);
}

void TutoStep_Merge::OnValidationButton() {
    if (m_Phase == Phase::Intro) {
        ReportProgress("Merge_Block_1");
        Enter(Phase::Buy);
    } else if (m_Phase == Phase::Block) {
        ReportProgress("Merge_Block_3");
        Enter(Phase::Merge);
    }
}

void TutoStep_Merge::OnMaskButton() {
    if (m_Phase == Phase::Buy) GameManager::Instance()->OnBuyButton();
}

void TutoStep_Merge::OnPieceBought(GridGPObject* piece) {
    // The piece asked for is taken once; one added in another phase leaves the origin as it is.
    if (m_Phase != Phase::Buy) return;
    ReportProgress("Merge_Block_2");
    m_MergeOrigin = piece;
    Enter(Phase::Block);
}

void TutoStep_Merge::OnObjectMerged(GridGPObject* dragged, GridGPObject* target, GridGPObject*) {
    // The comparison uses the roles after any swap, so a merge dragged the other way does not end
    // the step.
    if (dragged != m_MergeOrigin || target != m_MergeDest) return;
    ReportProgress("Merge_Block_4");
    End();
}

}  // namespace brindlemar
