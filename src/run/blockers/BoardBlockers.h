#pragma once

#include <string>

#include "engine/content/Template.h"
#include "run/blockers/GridGPBlocker.h"

namespace brindlemar {

class GridGPBlockerShard;
class GridGPPassiveBlocker;
class LevelData;

/// How a blocker, or any of several, can be opened at this moment.
struct BlockerAccess {
    bool isBuyable = false;
    bool isOpenableByReward = false;
};

/// The grid manager's locked cells: places the level's blockers, keeps their prices up to date and opens them.
class BoardBlockers {
public:
    static bool AreUsed();

    void Describe(Fields& fields);

    void PlacePassiveBlockers(const LevelData& level) const;
    void InitBlockers();
    void RefreshBlockers();
    BlockerAccess CheckBlockerBuyable(const GridGPBlockerData& data) const;
    /// From now on a blocker that is nearly affordable opens through a reward request, for all the player has.
    BlockerAccess CheckBlockerRVs();

    void Press(GridGPBlocker& blocker);
    void UnlockBlocker(GridGPBlocker& blocker, BlockerEffects effects);

    /// None once it is open.
    GridGPBlocker* GetBlocker(int index) const;
    int GetRemBlockerCount() const;
    Template<GridGPBlockerShard> PickBlockerShard() const;
    Template<SceneObject> GetBlockerShardFX() const { return m_BlockerShardFX; }

private:
    void OnBlockerRVResult(bool granted);

    std::string m_NewGridBlockerFolder;
    Template<GridGPPassiveBlocker> m_GridPassiveBlockerPrefab;
    Template<SceneObject> m_BlockerShardFX;
    std::vector<Template<GridGPBlockerShard>> m_BlockerShards;
    int m_BlockerRVMinPriceOffset = 0;
    float m_BlockerRVPricePercent = 0;

    std::vector<const GridGPBlockerData*> m_GridBlockerDatas;
    /// One entry for each data.
    std::vector<Handle<GridGPBlocker>> m_GridBlockers;
    bool m_CanUnlockBlockerByRV = false;
    Handle<GridGPBlocker> m_PendingRVBlocker;
};

}  // namespace brindlemar
