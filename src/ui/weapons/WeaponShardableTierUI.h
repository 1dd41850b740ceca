/*
 * Declares a row that is given weapons one by one, with a world index, and holds handles to their
 * widgets. WeaponVariantSlotUI derives from it and extends Describe, calling the base version
 * first.
 */
#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class WeaponShardableData;
class WeaponShardableUI;

/// The row of an age's weapons of one tier.
class WeaponShardableTierUI : public Component {
public:
    void Describe(Fields& fields) override;

    void RegisterShardableWeapon(const WeaponShardableData& weapon, int worldIndex);
    WeaponShardableUI* GetWeaponShardableUI(std::string_view key) const;
    void Refresh();
    void PlayUpgrade();

private:
    Handle<SceneObject> m_WeaponContainer;
    Template<WeaponShardableUI> m_WeaponShardableUIPrefab;
    std::vector<Handle<WeaponShardableUI>> m_WeaponShardableUIs;
};

}  // namespace brindlemar
