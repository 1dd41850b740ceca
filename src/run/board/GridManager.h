#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Template.h"
#include "foundation/SingletonMB.h"

namespace brindlemar {

class BoardBlockers;
class BonusPieceOffer;
class GridGPBlockConnector;
class GridGPBlocker;
class GridGPBlockerData;
class GridGPBlockerShard;
class GridGPDropSlot;
class GridGPLink;
class GridGPObject;
class GridGPObjectData;
class GridGPSlot;
class PieceCatalog;
class PieceDrag;
struct BlockerAccess;
enum class BlockerEffects;

/// Runs the board during a run: keeps the list of pieces, lets the player buy, drag, merge, rotate and sell them, and
/// shows which of them are connected to a weapon.
class GridManager : public SingletonMB<GridManager> {
public:
    GridManager();
    ~GridManager() override;

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

    /// What the buy button gives until the tutorial is done.
    const GridGPObjectData& GetFirstBuyable() const;
    /// Both do nothing when no drop slot is free.
    void AddBuyableObject();
    void AddGridObject(std::string_view key);

    const GridGPObjectData* GetGridObjectData(std::string_view key) const;
    /// Every piece of the run: on the grid, in a drop slot or in the player's hand.
    const std::vector<Handle<GridGPObject>>& GetGridObjects() const { return m_GridObjects; }

    /// Whether `dragged` could be merged into `target`, which is on the grid.
    bool IsObjectMergeable(const GridGPObject& dragged, const GridGPObject& target) const;
    /// The two must be mergeable. The result takes the target's place, in a drop slot or on the grid.
    void MergeObjects(GridGPObject& dragged, GridGPObject& target);
    int GetSellingPrice(const GridGPObject& piece) const;
    void SellObject(GridGPObject& piece);
    void SellAllBlocks();
    /// Takes the piece off the board and out of the list, and destroys it.
    void RemoveObject(GridGPObject& piece);
    void OnRotateButton(GridGPObject& piece);

    /// None once it is open.
    GridGPBlocker* GetBlocker(int index) const;
    BlockerAccess CheckBlockerBuyable(const GridGPBlockerData& data) const;
    /// From now on a blocker that is nearly affordable opens through a reward request.
    BlockerAccess CheckBlockerRVs();
    void PressBlocker(GridGPBlocker& blocker);
    void UnlockBlocker(GridGPBlocker& blocker, BlockerEffects effects);
    Template<GridGPBlockerShard> PickBlockerShard() const;
    Template<SceneObject> GetBlockerShardFX() const;
    /// How many of the level's blockers are still locked.
    int GetRemBlockerCount() const;

    void SaveGame() const;
    void ResumeGame();

    /// Ends a drag as if it were released over nothing. So does switching on any of the restrictions below.
    void CancelInput();
    void SetObjectRestriction(bool isOn, GridGPObject* piece = nullptr);
    void SetReleaseSlotRestriction(bool isOn, GridGPDropSlot* dropSlot = nullptr, GridGPSlot* cell = nullptr);
    void SetInputLockRestriction(bool isOn);
    void SetInputPauseRestriction(bool isOn);

    void SetWaitingChest(bool isWaiting);
    void RefreshButtons();
    /// Lights the pieces that are connected to a weapon and dims the others.
    void RefreshObjects();

    Template<SceneObject> GetBlockStunEffectPrefab() const { return m_BlockStunEffectPrefab; }
    Template<GridGPLink> GetGridLinkPrefab() const { return m_GridLinkPrefab; }
    Template<GridGPBlockConnector> GetGridBlockConnectorPrefab() const { return m_GridBlockConnectorPrefab; }

    Event<> onDropSlotChanged;
    Event<GridGPObject*> onBuyableObjectAdded;
    /// The piece, and the drop slot and the cell that were its targets.
    Event<GridGPObject*, GridGPDropSlot*, GridGPSlot*> onObjectReleased;
    /// The dragged piece, the target and the result.
    Event<GridGPObject*, GridGPObject*, GridGPObject*> onObjectMerged;
    /// The blocker's key.
    Event<const std::string&> onBlockerUnlocked;

private:
    void OnLevelLaunched();
    void OnWaveStarted(int waveIndex);
    void OnBonusPieceGranted();
    GridGPObject* AddToReserve(const GridGPObjectData& data);
    bool IsInputAllowed() const;

    Template<SceneObject> m_BlockStunEffectPrefab;
    Template<GridGPLink> m_GridLinkPrefab;
    Template<GridGPBlockConnector> m_GridBlockConnectorPrefab;

    std::unique_ptr<PieceCatalog> m_Catalog;
    std::unique_ptr<PieceDrag> m_Drag;
    std::unique_ptr<BonusPieceOffer> m_BonusOffer;
    std::unique_ptr<BoardBlockers> m_Blockers;
    std::vector<Handle<GridGPObject>> m_GridObjects;
    bool m_IsPlaying = false;
    bool m_IsWaitingChestButton = false;
    bool m_HasInputLockRestriction = false;
    bool m_HasInputPauseRestriction = false;
};

}  // namespace brindlemar
