#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Image;
class WeaponShardableData;
class WeaponShardableUI;

/// One of the three slots of mode `WEAPON_SHARDABLE`: its weapon, and a button while another waits to be equipped.
class WeaponShardableSlotUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int index, Sprite background);
    /// Null empties the slot.
    void SetWeaponShardable(const WeaponShardableData* weapon, int worldIndex);
    void Refresh();
    void PlayUpgrade();
    void EnableEquipButton(bool enabled);
    void OnEquipButton();

    Handle<Button> m_EquipButton;

private:
    Handle<WeaponShardableUI> m_WeaponShardableUI;
    Handle<Image> m_Background;
    int m_Index = 0;
    const WeaponShardableData* m_Data = nullptr;
};

}  // namespace brindlemar
