#pragma once

#include "engine/render/Sprite.h"
#include "ui/weapons/WeaponShardableTierUI.h"

namespace brindlemar {

class Label;
class UpgradeButton;
struct UpgradeOffer;

/// A slot of mode `WEAPON_VARIANT`: the row of its tier's weapons, with a name and the button that pays into it.
class WeaponVariantSlotUI : public WeaponShardableTierUI {
public:
    void Describe(Fields& fields) override;

    void Init(int index, std::string_view name);
    void EnableInvokeButton(bool enabled);
    void RefreshInvokeButton(Sprite currencyIcon, const UpgradeOffer& offer);

private:
    void OnInvokeButton();

    Handle<Label> m_NameText;
    Handle<UpgradeButton> m_InvokeButton;
    int m_Index = 0;
};

}  // namespace brindlemar
