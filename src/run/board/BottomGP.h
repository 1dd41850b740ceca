#pragma once

#include "engine/content/Template.h"
#include "engine/math/Vector.h"
#include "foundation/SingletonMB.h"
#include "run/flow/GridObjectNode.h"

namespace brindlemar {

class BossView;
class GridGP;
class GridGPBlocker;
class GridGPBlockerData;
class GridGPDropSlot;
class GridGPObjectData;
class GridGPPassiveBlocker;
class GridGPSlot;
class GridGPWeaponSlot;
class PathBullet;
class PathSender;
class SellingZone;

/// The lower half of the screen in a run: the grid, the reserve, the weapon slots, the conveyors and the selling zone.
class BottomGP : public SingletonMB<BottomGP> {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void InitGrid();

    GridGP& GetGrid() const;
    GridGPSlot* GetGridSlot(Vec2i coords) const;
    GridGPSlot* GetRandomFreeSlot() const;
    void ClearSelectors();

    GridGPDropSlot* GetDropSlot(int index) const { return m_DropSlots.at(index); }
    std::vector<GridGPDropSlot*> GetFreeDropSlots() const;
    bool CanAddGridObject() const;
    /// Makes the piece in the first free drop slot; nothing when there is none.
    GridGPObject* AddGridObject(const GridGPObjectData& data);
    /// Nothing when one of its cells is switched off.
    GridGPBlocker* AddGridBlocker(const GridGPBlockerData& data);
    GridGPPassiveBlocker* AddGridPassiveBlocker(Vec2i coords, const Template<GridGPPassiveBlocker>& prefab);

    GridGPWeaponSlot* GetWeaponSlot(int index) const { return m_WeaponSlots.at(index); }
    std::vector<int> GetUnlockedWeaponSlotIndexes() const;
    GridGPSlot* GetEntrySlot(int weaponIndex) const;
    /// The pieces connected to that weapon at this moment.
    GridObjectNode GetWeaponNode(int weaponIndex) const;

    void InitTreadmillSender(int weaponIndex, Template<PathBullet> bulletPrefab);
    void GenerateTreadmillBullets(int weaponIndex, int count);
    void ClearTreadmillSenders();

    void EnableSellingZone(bool enable);
    /// Lights it up, for a piece held over it.
    void SetSellingZoneActive(bool isActive);
    void SetSellingPrice(std::string_view text);
    Vec3 GetSellingZonePos() const;

    BossView& GetBossView() const;

private:
    Handle<GridGP> m_Grid;
    std::vector<Handle<GridGPWeaponSlot>> m_WeaponSlots;
    std::vector<Handle<GridGPDropSlot>> m_DropSlots;
    Handle<SceneObject> m_TreadmillContainer;
    std::vector<Handle<PathSender>> m_PathSenders;
    Handle<SellingZone> m_SellingZone;
    Handle<BossView> m_BossView;
};

}  // namespace brindlemar
