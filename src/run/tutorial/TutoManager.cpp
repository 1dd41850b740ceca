/*
 * Starts the steps in answer to events: a phase change, a change of silver, a merge, or the end of
 * the popups over the menu. Each path ends in TriggerTutoStep, which lets one step play at a time
 * and drops other requests, so that a later event has to ask again. The first run's subscriptions
 * last until the step that merges two pieces is done. That step saves the tutorial as over, which
 * opens the way for the menu steps.
 */
#include "run/tutorial/TutoManager.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"
#include "run/tutorial/TutoStep_DragAndDrop.h"
#include "run/tutorial/TutoStep_EquipWeaponShardable.h"
#include "run/tutorial/TutoStep_Evolution.h"
#include "run/tutorial/TutoStep_Intro.h"
#include "run/tutorial/TutoStep_Merge.h"
#include "run/tutorial/TutoStep_MergeTwo.h"
#include "run/tutorial/TutoStep_UnlockBlocker.h"
#include "run/tutorial/TutoStep_Upgrade.h"
#include "services/ZephraTavik.h"
#include "ui/cards/CardChoiceView.h"
#include "ui/run/ProgressionView.h"

namespace brindlemar {
namespace {

constexpr float kIntroDelay = 2;
/// The upgrade step waits for more soft currency than this.
constexpr int kSoftCurrencyForUpgrade = 100;

bool IsPhase(GamePhase phase) {
    return FSMManager::Instance()->CurrentPhase() == phase;
}

bool CanAffordPiece() {
    return CurrencyManager::Instance()->HasCurrency(GameCurrencyType::InLevel, GameManager::Instance()->GetILCPrice());
}

bool IsBuyButtonInReach() {
    return IsPhase(GamePhase::GAME) && ProgressionView::Instance()->GetBuyButton().IsLive() &&
           !CardChoiceView::Instance()->IsVisible();
}

/// A piece in the player's hand counts as taking a drop slot, since starting a step puts it back.
bool HasFreeDropSlot() {
    const auto isInHand = [](const GridGPObject* piece) { return !piece->IsAttachedToGrid() && !piece->GetDropSlot(); };
    return std::ssize(BottomGP::Instance()->GetFreeDropSlots()) >
           std::ranges::count_if(GridManager::Instance()->GetGridObjects(), isInHand);
}

// The next purchase is taken to be the first buyable at merge level 0, so the piece must match
// both.
bool MergesWithNextPurchase(const GridGPObject& piece) {
    return piece.GetData() == &GridManager::Instance()->GetFirstBuyable() && piece.GetMergeLevel() == 0;
}

bool IsMergedOnce(const GridGPObject& piece) {
    // Under the new rules a merge shows in the piece's level; under the old ones it shows as a
    // different piece, known by its key.
    return UsesNewGridRules() ? piece.GetMergeLevel() == 1 : piece.GetData()->m_Key == "Plus2Bullets";
}

}  // namespace

void TutoManager::Describe(Fields& fields) {
    fields("intro", m_Intro);
    fields("dragAndDrop", m_DragAndDrop);
    fields("merge", m_Merge);
    fields("unlockBlocker", m_UnlockBlocker);
    fields("mergeTwo", m_MergeTwo);
    fields("upgrade", m_Upgrade);
    fields("equipWeaponShardable", m_EquipWeaponShardable);
    fields("evolution", m_Evolution);
    fields("upgradeLevelThreshold", m_UpgradeLevelThreshold);
    fields("evolutionLevelThreshold", m_EvolutionLevelThreshold);
}

bool TutoManager::IsTutoDone() {
    return SaveManager::Instance()->IsTutoDone();
}

// The mark is kept by step alone, so two funnels cannot share a step name: the second would not be
// sent.
void TutoManager::TriggerFunnel(std::string_view funnel, std::string_view step) {
    SaveManager& save = *SaveManager::Instance();
    if (save.IsFunnelSent(step)) return;
    save.SetFunnelSent(step);
    save.ForceSave();
    ZephraTavik::TrackFunnel(funnel, step);
}

bool TutoManager::TriggerEquipWeaponShardableTuto(const WeaponShardableData& weapon) {
    if (m_EquipWeaponShardable->IsDone()) return false;
    // The weapon has to be set first, because TriggerTutoStep plays the step at once.
    m_EquipWeaponShardable->SetWeaponData(weapon);
    TriggerTutoStep(*m_EquipWeaponShardable);
    return true;
}

void TutoManager::OnWake() {
    if (!IsTutoDone()) FollowFirstRun();
    // Needed whether or not the first run is over, as the menu steps come after it.
    Listen(GameManager::Instance()->onInitDone, [this] { Run(PlayMenuStepAfterPopups()); });
}

void TutoManager::TriggerTutoStep(TutoStep& step) {
    // Takes the turn and tests it in one go; a request that comes while a step plays is dropped,
    // not queued.
    if (std::exchange(m_IsPlayingTuto, true)) return;
    // Subscribed before Play, so that the end of a step is heard even if it comes within Play.
    m_StepEnd = step.onTutoStepDone.Subscribe(this, &TutoManager::OnTutoStepDone);
    step.Play();
}

void TutoManager::OnTutoStepDone(TutoStep* step) {
    m_StepEnd.Cancel();
    m_IsPlayingTuto = false;
    // Each step gives the turn back, but only this one closes the first run.
    if (step != m_MergeTwo.Get()) return;
    SaveManager::Instance()->SetTutoDone();
    SaveManager::Instance()->ForceSave();
    // Nothing of the first run may start from here on, so the listeners go, and with them a wait
    // that is still running.
    m_UntilTutoDone.clear();
    m_BuyingStepWait.Stop();
}

void TutoManager::FollowFirstRun() {
    m_UntilTutoDone.push_back(FSMManager::onGamePhaseChanged.Subscribe([this](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME && !m_Intro->IsDone()) Run(PlayIntroSoon());
    }));
    m_UntilTutoDone.push_back(CurrencyManager::Instance()->onCurrencyChanged.Subscribe([this](GameCurrencyType type) {
        if (type == GameCurrencyType::InLevel) OnSilverChanged();
    }));
    m_UntilTutoDone.push_back(GridManager::Instance()->onObjectMerged.Subscribe(this, &TutoManager::OnObjectMerged));
}

Routine TutoManager::PlayIntroSoon() {
    co_await GameSeconds(kIntroDelay);
    TriggerTutoStep(*m_Intro);
}

void TutoManager::OnSilverChanged() {
    // One wait is enough: it checks the money again at its end, so changes that come meanwhile can
    // be ignored.
    if (m_IsPlayingTuto || m_BuyingStepWait.IsRunning() || !CanAffordPiece()) return;
    m_BuyingStepWait = Run(PlayBuyingStepWhenPossible());
}

Routine TutoManager::PlayBuyingStepWhenPossible() {
    // Silver changes in the middle of things: a purchase that is about to fill a drop slot, a kill that ends the level.
    co_await EndOfFrame();
    while (!IsBuyButtonInReach() || !HasFreeDropSlot()) {
        co_await NextFrame();
        co_await EndOfFrame();
    }
    // The wait may have lasted many frames, in which the silver was spent or another step began.
    if (!m_IsPlayingTuto && CanAffordPiece()) PlayBuyingStep();
}

// The steps come in a fixed order, each once the one before it is done. If the board does not suit
// the step that is due, nothing plays, and a later change of silver tries again.
void TutoManager::PlayBuyingStep() {
    const GridManager& grid = *GridManager::Instance();
    const std::vector<Handle<GridGPObject>>& pieces = grid.GetGridObjects();
    if (!m_DragAndDrop->IsDone()) {
        if (pieces.empty()) TriggerTutoStep(*m_DragAndDrop);
    } else if (!m_Merge->IsDone()) {
        if (pieces.size() != 1 || !MergesWithNextPurchase(*pieces.front())) return;
        m_Merge->SetMergeDest(*pieces.front());
        TriggerTutoStep(*m_Merge);
    } else if (GridGPBlocker* blocker = grid.GetBlocker(0); blocker && !m_UnlockBlocker->IsDone()) {
        m_UnlockBlocker->SetBlocker(*blocker);
        TriggerTutoStep(*m_UnlockBlocker);
    }
}

void TutoManager::OnObjectMerged(GridGPObject*, GridGPObject*, GridGPObject* result) {
    if (!IsMergedOnce(*result)) return;
    for (GridGPObject* other : GridManager::Instance()->GetGridObjects()) {
        // The lesson needs two pieces merged once: the new result and another that is attached to
        // the grid, not waiting in a drop slot.
        if (other == result || !other->IsAttachedToGrid() || !IsMergedOnce(*other)) continue;
        m_MergeTwo->SetMergeObjects(*other, *result);
        TriggerTutoStep(*m_MergeTwo);
    }
}

Routine TutoManager::PlayMenuStepAfterPopups() {
    // The offer to resume a run is queued later in this frame, and accepting it leaves the menu.
    do {
        co_await NextFrame();
    } while (PopupManager::Instance()->IsDisplayingPopup());
    if (IsTutoDone() && IsPhase(GamePhase::PREPARATION)) PlayMenuStep();
}

void TutoManager::PlayMenuStep() {
    const int level = SaveManager::Instance()->GetLevel();
    const bool isUpgradeDue =
        ConfiguredWeaponMode() == WeaponMode::WEAPON_SHARDABLE
            ? level >= m_UpgradeLevelThreshold
            : CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Soft) > kSoftCurrencyForUpgrade;
    // One call starts at most one step, and the upgrade goes first. Where soft currency decides,
    // 100 is not enough but 101 is.
    if (!m_Upgrade->IsDone() && isUpgradeDue) {
        TriggerTutoStep(*m_Upgrade);
    } else if (!m_Evolution->IsDone() && level >= m_EvolutionLevelThreshold) {
        TriggerTutoStep(*m_Evolution);
    }
}

}  // namespace brindlemar
