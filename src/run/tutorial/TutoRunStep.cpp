#include "run/tutorial/TutoRunStep.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPEntity.h"
#include "run/board/GridManager.h"
#include "ui/run/ProgressionView.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {
namespace {

/// In world units, on every side.
constexpr float kHighlightMargin = 0.4f;

bool ShowsPiecePrice() {
    return CurrencyManager::Instance()->GetShownCurrency(GameCurrencyType::InLevel) >=
           GameManager::Instance()->GetILCPrice();
}

}  // namespace

void TutoRunStep::Play() {
    TutoStep::Play();
    GameManager::Instance()->PauseGame(GameManager::PauseReason::TUTO);
    // A piece caught in the blink of a hit would keep that colour for the whole lesson.
    GridManager::Instance()->RefreshObjects();
    KeepWhilePlaying(GridManager::Instance()->onBuyableObjectAdded.Subscribe(this, &TutoRunStep::OnPieceBought));
    KeepWhilePlaying(FSMManager::onGamePhaseChanged.Subscribe([this](GamePhase, GamePhase) { Abandon(); }));
}

void TutoRunStep::Abandon() {
    StopRoutines();
    LeaveOverlay();
    OnEnded();
}

Bounds TutoRunStep::GetEntityUISize(const GridGPEntity& entity) {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const GridGPBlock* block : entity.GetAllBlocks()) {
        min = glm::min(min, Vec2(block->Object().Position()));
        max = glm::max(max, Vec2(block->Object().Position()));
    }
    const Vec2 reach = BottomGP::Instance()->GetGrid().GetSlotSize() / 2.f + kHighlightMargin;
    const Camera& camera = *Camera::Main();
    return {camera.WorldToScreen({min - reach, 0}), camera.WorldToScreen({max + reach, 0})};
}

void TutoRunStep::Highlight(const GridGPEntity& entity) {
    // A piece in a reserve slot sits just above the buy button, which its light must leave alone.
    const Bounds buyButton = ProgressionView::Instance()->GetBuyButton().GetBox().WorldBounds();
    const Bounds area = Overlay().KeptClearOf(GetEntityUISize(entity), buyButton);
    Overlay().RegisterMask(area.Center(), area.Size(), TutoView::MaskKind::Highlight);
}

void TutoRunStep::Say(const TutoLine& line, Stance stance, Await await) {
    GridManager::Instance()->SetInputLockRestriction(await != Await::Drag);
    TutoStep::Say(line, stance, await);
}

void TutoRunStep::AskToBuy(const TutoLine& line, Stance stance, Vec2 maskSize) {
    Overlay().RegisterMask(ProgressionView::Instance()->GetBuyButton().GetBox(), maskSize, TutoView::MaskKind::Button);
    Say(line, stance, Await::MaskTap);
    if (!ShowsPiecePrice()) Run(AskOncePriceIsShown());
}

Routine TutoRunStep::AskOncePriceIsShown() {
    // The silver that pays for the piece may still be flying to its counter or counting up on it: the guide would speak
    // of silver that the player cannot see yet.
    Overlay().HoldBack(true);
    while (!ShowsPiecePrice()) co_await NextFrame();
    Overlay().HoldBack(false);
}

void TutoRunStep::OnEnded() {
    GridManager& grid = *GridManager::Instance();
    grid.SetInputLockRestriction(false);
    grid.SetObjectRestriction(false);
    grid.SetReleaseSlotRestriction(false);
    GameManager::Instance()->ResumeGame(GameManager::PauseReason::TUTO);
}

}  // namespace brindlemar
