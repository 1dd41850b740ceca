#pragma once

#include "ui/permacards/PermaCardSlotUI.h"

namespace brindlemar {

class Button;
class Label;

/// A slot whose card is at work, or the locked one after those, which is for sale.
class PermaCardActiveSlotUI : public PermaCardSlotUI {
public:
    void Describe(Fields& fields) override;

    void Init(int index) { m_Index = index; }
    void EnableLockContainer(bool enabled);
    void SetPrice(int price);
    void RefreshBuyable(bool isBuyable);
    /// The mark that invites the player to put the waiting card here.
    void EnableEquipContainer(bool enabled);

private:
    void OnEquipButton();
    void OnBuyButton();

    Handle<SceneObject> m_EquipContainer;
    Handle<SceneObject> m_LockContainer;
    Handle<Button> m_BuyButton;
    Handle<Label> m_PriceText;

    int m_Index = 0;
    int m_Price = 0;
};

}  // namespace brindlemar
