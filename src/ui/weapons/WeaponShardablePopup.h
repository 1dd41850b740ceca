/*
 * Declares a popup whose weapon is set by its own Init and then read by Refresh and the equip
 * handler.
 */
#pragma once

#include "foundation/View.h"

namespace brindlemar {

class Button;
class Label;
class WeaponShardableData;
class WeaponShardableUI;

/// A collectible weapon up close, with the button that equips it.
class WeaponShardablePopup : public View<WeaponShardablePopup> {
public:
    using View::Init;

    void Describe(Fields& fields) override;

    void Init(const WeaponShardableData& weapon, int worldIndex, bool equipable);
    void Refresh();
    void OnEquipButton();

    Handle<Button> m_EquipButton;

private:
    void OnWake() override;
    void OnCloseButton() { Hide(); }

    Handle<Label> m_NameText;
    Handle<WeaponShardableUI> m_WeaponShardableUI;
    // Not owned. It is null until Init and must stay alive for as long as the popup may use it.
    const WeaponShardableData* m_WeaponShardableData = nullptr;
    bool m_IsEquipable = false;
};

}  // namespace brindlemar
