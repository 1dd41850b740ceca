#pragma once

#include "ui/weapons/AgeGroupUI.h"

namespace brindlemar {

class WeaponShardableData;

/// An age of the collection in mode `WEAPON_SHARDABLE`. It grows its rows as the weapons come.
class WeaponShardableAgeUI : public AgeGroupUI {
public:
    void Describe(Fields& fields) override;

    void RegisterShardableWeapon(const WeaponShardableData& weapon, int worldIndex);

private:
    Handle<SceneObject> m_TierContainer;
    /// By tier.
    std::vector<Template<WeaponShardableTierUI>> m_WeaponShardableTierUIPrefabs;
};

}  // namespace brindlemar
