/*
 * Teaches blockers in five phases: buy a piece, see that it has no room, look at the blocker,
 * unlock it, and read a closing line. Mask taps drive the purchase and the unlocking, validation
 * presses drive the phases that only explain, and OnPieceBought joins the purchase to the rest.
 * The blocker must be given through SetBlocker before the purchase is made, since the later phases
 * draw around it.
 */
#include "run/tutorial/TutoStep_UnlockBlocker.h"

#include "engine/Viewport.h"
#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/GameManager.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep_UnlockBlocker::Describe(Fields& fields) {
    TutoRunStep::Describe(fields);
    fields.Required("buyLine", m_BuyLine);
    fields.Required("buyMaskSize", m_BuyMaskSize);
    fields.Required("noSpaceLine", m_NoSpaceLine);
    fields.Required("noSpaceLineMaskSize", m_NoSpaceLineMaskSize);
    fields.Required("buySpaceLine", m_BuySpaceLine);
    fields.Required("unlockBlockerLine", m_UnlockBlockerLine);
    fields.Required("outroLine", m_OutroLine);
}

void TutoStep_UnlockBlocker::Play() {
    TutoRunStep::Play();
    Enter(Phase::Buy);
}

void TutoStep_UnlockBlocker::SetBlocker(GridGPBlocker& blocker) {
    m_Blocker = &blocker;
}

void TutoStep_UnlockBlocker::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    switch (phase) {
        case Phase::Buy: return AskToBuy(m_BuyLine, Stance::ACTION, m_BuyMaskSize);
        case Phase::NoSpace: return ShowLackOfSpace();
        // The blocker is only lit here and confirmed with the validation button; the mask that
        // takes a tap on it comes in the next phase.
        case Phase::BuySpace: Highlight(*m_Blocker); return Say(m_BuySpaceLine, Stance::EXPLAIN, Await::Validation);
        case Phase::UnlockBlocker: return AskToUnlock();
        case Phase::Outro: return Say(m_OutroLine, Stance::EXPLAIN, Await::Validation);
    }
}

void TutoStep_UnlockBlocker::ShowLackOfSpace() {
    // The band is centred across the screen at the blocker's height: on a screen 1000 wide, with
    // the blocker at y = 600, its centre is (500, 600).
    const Vec2 bandCenter{Viewport::Size().x / 2, GetEntityUISize(*m_Blocker).Center().y};
    Overlay().RegisterMask(bandCenter, m_NoSpaceLineMaskSize, TutoView::MaskKind::Highlight);
    // A second light falls on the bought piece, so that the piece and the filled row are seen
    // together.
    Highlight(*m_Object);
    Say(m_NoSpaceLine, Stance::EXPLAIN, Await::Validation);
}

void TutoStep_UnlockBlocker::AskToUnlock() {
    // Grants exactly the unlock price, so the lesson does not depend on what the purchase left in
    // the wallet. This phase is entered only from BuySpace, so the grant is made once per play.
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, m_Blocker->GetData()->GetUnlockPrice(),
                                              RewardFlight::FromCenter(), TrackingCurrencyPlacement::Tuto);
    const Bounds area = GetEntityUISize(*m_Blocker);
    // The area is measured as for a highlight, but the mask is of the Button kind because this
    // phase waits for a tap on it.
    Overlay().RegisterMask(area.Center(), area.Size(), TutoView::MaskKind::Button);
    Overlay().RegisterHand().Play(m_Blocker->Object(), TutoHandUI::Space::World);
    Say(m_UnlockBlockerLine, Stance::ACTION, Await::MaskTap);
}

void TutoStep_UnlockBlocker::OnMaskButton() {
    if (m_Phase == Phase::Buy) {
        ReportProgress("Remove_Blocker_1");
        // No phase change follows here, as OnPieceBought makes it when the piece arrives.
        GameManager::Instance()->OnBuyButton();
    } else if (m_Phase == Phase::UnlockBlocker) {
        ReportProgress("Remove_Blocker_4");
        // The blocker is opened before Outro is entered, so the closing line speaks of something
        // already done.
        GridManager::Instance()->UnlockBlocker(*m_Blocker, BlockerEffects::None);
        Enter(Phase::Outro);
    }
}

void TutoStep_UnlockBlocker::OnPieceBought(GridGPObject* piece) {
    // Keeps m_Object on the piece from the Buy phase, which ShowLackOfSpace highlights.
    if (m_Phase != Phase::Buy) return;
    m_Object = piece;
    Enter(Phase::NoSpace);
}

void TutoStep_UnlockBlocker::OnValidationButton() {
    switch (m_Phase) {
        case Phase::NoSpace: ReportProgress("Remove_Blocker_2"); return Enter(Phase::BuySpace);
        case Phase::BuySpace: ReportProgress("Remove_Blocker_3"); return Enter(Phase::UnlockBlocker);
        case Phase::Outro: ReportProgress("Remove_Blocker_5"); return End();
        // Buy and UnlockBlocker wait for a mask tap, so a validation press does nothing in them.
        default: return;
    }
}

}  // namespace brindlemar
