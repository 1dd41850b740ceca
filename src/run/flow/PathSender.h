#pragma once

#include "engine/content/Template.h"
#include "run/path/NodePath.h"

namespace brindlemar {

class PathBullet;

/// How many of the bullets still to send leave in the next item.
int ConveyorItemSize(int remaining);

/// One weapon's conveyor: carries its bullets from the board to the hero, who fires them.
class PathSender : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int weaponIndex, Template<PathBullet> bulletPrefab);
    void SendItems(int count) { Run(Send(count)); }
    /// Drops the items not yet sent; those on the conveyor travel on.
    void Clear() { StopRoutines(); }

private:
    Routine Send(int count);
    void OnItemPathEnded(PathBullet& item);

    float m_DelayBetweenItems = 0;
    NodePath m_MovablePath;
    Template<PathBullet> m_BulletPrefab;
    int m_WeaponIndex = 0;
};

}  // namespace brindlemar
