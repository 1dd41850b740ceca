/*
 * Teaches the first purchase in three phases, entered through Enter, which wipes the overlay
 * before it builds the next one. A tap on the buy mask asks GameManager for the purchase, and the
 * piece comes back through OnPieceBought, which stores it with its target cell. The validation
 * button then leads to the drag, and releasing that piece on that cell ends the step.
 */
#include "run/tutorial/TutoStep_DragAndDrop.h"

#include "engine/content/Fields.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep_DragAndDrop::Describe(Fields& fields) {
    TutoRunStep::Describe(fields);
    fields.Required("buyLine", m_BuyLine);
    fields.Required("buyMaskSize", m_BuyMaskSize);
    fields.Required("blockLine", m_BlockLine);
    fields.Required("dragAndDropLine", m_DragAndDropLine);
}

void TutoStep_DragAndDrop::Play() {
    TutoRunStep::Play();
    Enter(Phase::Buy);
}

void TutoStep_DragAndDrop::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    switch (phase) {
        case Phase::Buy: return AskToBuy(m_BuyLine, Stance::CONGRATS, m_BuyMaskSize);
        case Phase::Block: Highlight(*m_Object); return Say(m_BlockLine, Stance::EXPLAIN, Await::Validation);
        case Phase::DragAndDrop: return AskToDrag();
    }
}

void TutoStep_DragAndDrop::AskToDrag() {
    GridManager& grid = *GridManager::Instance();
    // These two limits narrow the board to this piece and this cell; TutoRunStep::OnEnded lifts
    // them.
    grid.SetReleaseSlotRestriction(true, nullptr, m_Slot);
    grid.SetObjectRestriction(true, m_Object);
    KeepWhilePlaying(grid.onObjectReleased.Subscribe(this, &TutoStep_DragAndDrop::OnObjectReleased));
    // A wide piece is held by its middle, so the hand lets go where its main block lands on the cell.
    const Vec3 dropPoint = m_Slot->Object().Position() - m_Object->GetMainBlock().Object().LocalPosition();
    // With the cell at x = 3 and the main block at local x = -1, the hand ends at x = 4, which
    // puts that block on 3.
    Overlay().RegisterHand().Play(m_Object->Object(), dropPoint, TutoHandUI::Space::World, TutoHandUI::Repeat::Restart);
    Say(m_DragAndDropLine, Stance::ACTION, Await::Drag);
}

void TutoStep_DragAndDrop::OnMaskButton() {
    if (m_Phase != Phase::Buy) return;
    ReportProgress("Buy_1st_Block_1");
    // The phase stays Buy here and moves on once the bought piece is reported.
    GameManager::Instance()->OnBuyButton();
}

void TutoStep_DragAndDrop::OnPieceBought(GridGPObject* piece) {
    // A piece added in a later phase must not replace the one being taught.
    if (m_Phase != Phase::Buy) return;
    m_Object = piece;
    m_Slot = BottomGP::Instance()->GetEntrySlot(0);
    Enter(Phase::Block);
}

void TutoStep_DragAndDrop::OnValidationButton() {
    if (m_Phase != Phase::Block) return;
    ReportProgress("Buy_1st_Block_2");
    Enter(Phase::DragAndDrop);
}

void TutoStep_DragAndDrop::OnObjectReleased(GridGPObject* piece, GridGPDropSlot*, GridGPSlot* cell) {
    // A drop elsewhere changes nothing, and the step goes on waiting.
    if (piece != m_Object || cell != m_Slot) return;
    ReportProgress("DragNDrop_1");
    End();
}

}  // namespace brindlemar
