/*
 * Creates, merges, turns, sells, saves and restores the pieces of a run, and keeps the buttons in
 * step with what the player can do. It owns the list of live pieces and leaves the catalogue,
 * dragging, the bonus offer and blockers to helper objects. Game events arrive through the
 * listeners set in OnWake, and the drag is stepped each frame while input is allowed. Pieces join
 * the list from the reserve, a merge, a turn or a restore, and leave it through RemoveObject.
 */
#include "run/board/GridManager.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Button.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "platform/Log.h"
#include "run/GameManager.h"
#include "run/blockers/BoardBlockers.h"
#include "run/board/BoardRecord.h"
#include "run/board/BonusPieceOffer.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPWeaponSlot.h"
#include "run/board/MergeRules.h"
#include "run/board/PieceCatalog.h"
#include "run/board/PieceDrag.h"
#include "run/flow/GridGPLink.h"
#include "run/pieces/GridGPBlockConnector.h"
#include "run/pieces/GridGPObject.h"
#include "run/tutorial/TutoManager.h"
#include "ui/run/ProgressionView.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

// Describe uses the catalogue and the blockers, so both must exist as soon as the manager does.
GridManager::GridManager()
    : m_Catalog(std::make_unique<PieceCatalog>()),
      m_Drag(std::make_unique<PieceDrag>(*this)),
      m_BonusOffer(std::make_unique<BonusPieceOffer>()),
      m_Blockers(std::make_unique<BoardBlockers>()) {}

// A unique_ptr needs the complete helper types to delete them, which the includes above provide.
GridManager::~GridManager() = default;

void GridManager::Describe(Fields& fields) {
    m_Catalog->Describe(fields);
    m_Blockers->Describe(fields);
    fields("blockStunEffectPrefab", m_BlockStunEffectPrefab);
    fields("gridLinkPrefab", m_GridLinkPrefab);
    fields("gridBlockConnectorPrefab", m_GridBlockConnectorPrefab);
}

void GridManager::OnWake() {
    using namespace RemoteClasses;
    InitRecords<Onboarding, BonusBlockConditions, NewGridSystem, GridSignsAndFeedbacks, RotationSystem>();
    Listen(GameManager::Instance()->onLevelLaunched, this, &GridManager::OnLevelLaunched);
    Listen(GameManager::Instance()->onWaveStarted, this, &GridManager::OnWaveStarted);
    Listen(CurrencyManager::Instance()->onCurrencyChanged, [this](GameCurrencyType type) {
        if (type == GameCurrencyType::InLevel) m_Blockers->RefreshBlockers();
    });
    RVButton& bonusButton = ProgressionView::Instance()->GetRVButton();
    bonusButton.SetRVName("BonusBlock");
    Listen(bonusButton.onRVSuccess, this, &GridManager::OnBonusPieceGranted);
}

void GridManager::OnFrame() {
    if (m_IsPlaying && IsInputAllowed()) m_Drag->Step();
}

void GridManager::OnLevelLaunched() {
    m_IsPlaying = true;
    const LevelData& level = GameManager::Instance()->GetLevel();
    m_Blockers->PlacePassiveBlockers(level);
    m_Catalog->ChooseSet(level);
    if (BoardBlockers::AreUsed() && !TutoManager::IsTutoDone()) m_Blockers->InitBlockers();
    RefreshButtons();
    m_Blockers->RefreshBlockers();
}

void GridManager::OnWaveStarted(int waveIndex) {
    m_BonusOffer->OnWaveStarted(waveIndex);
    RefreshButtons();
}

void GridManager::OnBonusPieceGranted() {
    // Counted before RefreshButtons, which asks whether the offer is still open: with a cap of 2,
    // the second grant hides the button.
    m_BonusOffer->Take();
    AddBuyableObject();
    RefreshButtons();
}

const GridGPObjectData& GridManager::GetFirstBuyable() const {
    return m_Catalog->FirstBuyable();
}

void GridManager::AddBuyableObject() {
    // Until the tutorial is done, each call gives the same first piece; afterwards the catalogue
    // draws one.
    GridGPObject* piece = AddToReserve(TutoManager::IsTutoDone() ? m_Catalog->DrawBuyable() : GetFirstBuyable());
    // A full reserve yields no piece, and then neither event is raised.
    if (!piece) return;
    m_Catalog->ApplySetColors(*piece);
    if (!UsesNewGridRules() && SaveManager::Instance()->IsFunnelSent("Remove_Blocker_5"))
        TutoManager::TriggerFunnel(kOnboardingFunnel, "Buy_4th_Block");
    onDropSlotChanged.Raise();
    onBuyableObjectAdded.Raise(piece);
}

void GridManager::AddGridObject(std::string_view key) {
    const GridGPObjectData* data = GetGridObjectData(key);
    if (!data) return Log::Error("No piece has the key {}", key);
    if (AddToReserve(*data)) onDropSlotChanged.Raise();
}

GridGPObject* GridManager::AddToReserve(const GridGPObjectData& data) {
    GridGPObject* piece = BottomGP::Instance()->AddGridObject(data);
    if (!piece) return nullptr;
    // Being in this list is what makes a piece part of saving, refreshing and SellAllBlocks.
    m_GridObjects.emplace_back(piece);
    piece->PlayDropEffect();
    return piece;
}

const GridGPObjectData* GridManager::GetGridObjectData(std::string_view key) const {
    return PieceCatalog::Find(key);
}

bool GridManager::IsObjectMergeable(const GridGPObject& dragged, const GridGPObject& target) const {
    return FindMergeCell(dragged, target) != nullptr;
}

// Under the new grid rules the target stays and gains a level; otherwise a new piece from the
// dragged one's merge data replaces both. The pair must be mergeable, since the merge data is
// dereferenced without a test.
void GridManager::MergeObjects(GridGPObject& dragged, GridGPObject& target) {
    GridGPObject* result = &target;
    if (UsesNewGridRules()) {
        target.SetMergeLevel(target.GetMergeLevel() + 1);
    } else {
        // The drop slot and the cell are read first, because Detach then gives up the target's
        // place so that the result can take it.
        GridGPDropSlot* dropSlot = target.GetDropSlot();
        GridGPSlot* cell = FindMergeCell(dragged, target);
        target.Detach();
        const GridGPObjectData& data = *dragged.GetData()->m_MergeData;
        result = m_GridObjects.emplace_back(&GridGPObject::Create(data.m_EntityPrefab, data));
        // Before the events, since the tutorial answers them by pointing at the result.
        result->Attach(dropSlot, cell, true);
    }
    result->PlayMergeEffect();
    onDropSlotChanged.Raise();
    // Raised before either source piece is removed, so listeners can still use all three.
    onObjectMerged.Raise(&dragged, &target, result);
    RemoveObject(dragged);
    // Under the new rules the result is the target itself and must survive.
    if (result != &target) RemoveObject(target);
}

int GridManager::GetSellingPrice(const GridGPObject& piece) const {
    return m_Catalog->GetSellingPrice(piece);
}

void GridManager::SellObject(GridGPObject& piece) {
    // Payment comes before removal, because the price and the starting point of the reward's
    // flight are taken from the piece.
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, GetSellingPrice(piece),
                                              RewardFlight::FromWorld(piece.Object().Position()),
                                              TrackingCurrencyPlacement::Block_Sell);
    piece.PlayVanishEffect();
    RemoveObject(piece);
}

// SellObject takes the piece off the list, so the loop sells the front one until none is left;
// iterating over a list that shrinks would break the iterators.
void GridManager::SellAllBlocks() {
    while (!m_GridObjects.empty()) SellObject(*m_GridObjects.front());
    CancelInput();
}

void GridManager::RemoveObject(GridGPObject& piece) {
    // The piece leaves the list before it is destroyed, so that no later pass over the list
    // reaches it.
    std::erase(m_GridObjects, &piece);
    piece.Detach();
    piece.Object().Destroy();
}

void GridManager::OnRotateButton(GridGPObject& piece) {
    const GridGPObjectData& data = *piece.GetData();
    GridGPDropSlot* dropSlot = piece.GetDropSlot();
    // Only a piece in the reserve can turn, and it needs a second prefab to turn to.
    if (!dropSlot || data.m_RotationPrefabs.size() < 2) return;
    // Turning replaces the piece, and the tutorial would wait for ever for the old one to be dragged.
    if (m_Drag->IsPieceRestricted()) return;
    RemoveObject(piece);

    // The index wraps round: with 4 prefabs, 3 is followed by (3 + 1) % 4 = 0.
    const int index = (piece.GetRotationIndex() + 1) % Count(data.m_RotationPrefabs);
    GridGPObject& turned = GridGPObject::Create(data.m_RotationPrefabs[index], data);
    m_Catalog->ApplySetColors(turned);
    if (UsesNewGridRules()) turned.SetMergeLevel(piece.GetMergeLevel());
    turned.SetRotationIndex(index);
    turned.Attach(dropSlot, nullptr, true);
    m_GridObjects.emplace_back(&turned);
}

GridGPBlocker* GridManager::GetBlocker(int index) const {
    return m_Blockers->GetBlocker(index);
}

BlockerAccess GridManager::CheckBlockerBuyable(const GridGPBlockerData& data) const {
    return m_Blockers->CheckBlockerBuyable(data);
}

BlockerAccess GridManager::CheckBlockerRVs() {
    return m_Blockers->CheckBlockerRVs();
}

void GridManager::PressBlocker(GridGPBlocker& blocker) {
    m_Blockers->Press(blocker);
}

void GridManager::UnlockBlocker(GridGPBlocker& blocker, BlockerEffects effects) {
    m_Blockers->UnlockBlocker(blocker, effects);
}

Template<GridGPBlockerShard> GridManager::PickBlockerShard() const {
    return m_Blockers->PickBlockerShard();
}

Template<SceneObject> GridManager::GetBlockerShardFX() const {
    return m_Blockers->GetBlockerShardFX();
}

int GridManager::GetRemBlockerCount() const {
    return m_Blockers->GetRemBlockerCount();
}

void GridManager::SaveGame() const {
    BoardRecord::Save(m_GridObjects);
}

void GridManager::ResumeGame() {
    for (GridGPObject* piece : BoardRecord::Restore(*m_Catalog)) m_GridObjects.emplace_back(piece);
    // Colours and connectors depend on the whole board, so this waits until all restored pieces
    // are listed.
    RefreshObjects();
    onDropSlotChanged.Raise();
}

void GridManager::CancelInput() {
    m_Drag->Cancel();
}

void GridManager::SetObjectRestriction(bool isOn, GridGPObject* piece) {
    m_Drag->RestrictPiece(isOn, piece);
    // A drag already under way may break the new restriction, so it is cancelled; lifting a
    // restriction interrupts nothing.
    if (isOn) CancelInput();
}

void GridManager::SetReleaseSlotRestriction(bool isOn, GridGPDropSlot* dropSlot, GridGPSlot* cell) {
    m_Drag->RestrictRelease(isOn, dropSlot, cell);
    if (isOn) CancelInput();
}

void GridManager::SetInputLockRestriction(bool isOn) {
    // The lock and the pause are separate flags, so lifting one leaves the other in force.
    m_HasInputLockRestriction = isOn;
    if (isOn) CancelInput();
}

void GridManager::SetInputPauseRestriction(bool isOn) {
    m_HasInputPauseRestriction = isOn;
    if (isOn) CancelInput();
}

bool GridManager::IsInputAllowed() const {
    return !m_HasInputPauseRestriction && !m_HasInputLockRestriction && !PopupManager::Instance()->IsDisplayingPopup();
}

void GridManager::SetWaitingChest(bool isWaiting) {
    m_IsWaitingChestButton = isWaiting;
    RefreshButtons();
}

// One of the selling zone, the chest button and the buy button is on at a time, in that order of
// precedence. The reward button only joins the buy button, once the tutorial is done and the offer
// is open.
void GridManager::RefreshButtons() {
    const bool isTutoDone = TutoManager::IsTutoDone();
    const bool isSelling = isTutoDone && m_Drag->CanSell();
    BottomGP::Instance()->EnableSellingZone(isSelling);
    if (isSelling) BottomGP::Instance()->SetSellingPrice(CurrencyStr::Format(m_Drag->SellingPrice()));
    ProgressionView& view = *ProgressionView::Instance();
    // The selling zone and the chest button take the place of the buy button.
    view.GetBuyButton().Object().SetActive(!isSelling && !m_IsWaitingChestButton);
    view.EnableChestButton(!isSelling && m_IsWaitingChestButton);
    view.EnableRVButton(isTutoDone && !isSelling && !m_IsWaitingChestButton && m_BonusOffer->IsOpen());
}

// The first pass resets every piece: passive on the grid, active off it. The second follows the
// tree of each unlocked weapon and makes the pieces it reaches active again, so it must come last.
// A piece on the grid that no weapon reaches stays passive.
void GridManager::RefreshObjects() {
    for (GridGPObject* piece : m_GridObjects) {
        piece->SetActive(!piece->IsAttachedToGrid());
        piece->RefreshConnectors(m_Drag->SelectorSlots());
    }
    const BottomGP& board = *BottomGP::Instance();
    const bool showsSigns = RemoteClasses::GridSignsAndFeedbacks::GetConfig().enableSystem;
    for (const int weapon : board.GetUnlockedWeaponSlotIndexes()) {
        const GridObjectNode tree = board.GetWeaponNode(weapon);
        // An empty tree means that no piece covers the entry cell, which is when the sign is
        // wanted.
        board.GetWeaponSlot(weapon)->EnableConnector(showsSigns && !tree.m_Object);
        tree.ForEachPiece([](GridGPObject& piece) { piece.SetActive(true); });
    }
}

}  // namespace brindlemar
