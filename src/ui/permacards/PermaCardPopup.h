/*
 * Declares the popup for a single card. Init has to come before Refresh or a tap on equip or
 * evolve, since these read the card it stores.
 */
#pragma once

#include "foundation/View.h"

namespace brindlemar {

class Button;
class Label;
class ParticleEmitter;
class PermaCardData;
class PermaCardUI;

/// One permanent card up close, to read, equip and evolve.
class PermaCardPopup : public View<PermaCardPopup> {
public:
    void Describe(Fields& fields) override;

    using View::Init;
    void Init(const PermaCardData& card, bool isEquipped);
    void Refresh();

private:
    void OnEquipButton();
    void OnEvolveButton();
    void OnCloseButton() { Hide(); }

    Handle<PermaCardUI> m_PermaCardUI;
    Handle<Label> m_NameText;
    Handle<Label> m_RarityText;
    Handle<Label> m_DescText;
    Handle<Button> m_EquipButton;
    Handle<Button> m_EvolveButton;
    Handle<Label> m_EvolveText;
    Handle<ParticleEmitter> m_EvolveFX;

    // Not owned: the card data must outlive its use here. Null until Init.
    const PermaCardData* m_PermaCardData = nullptr;
};

}  // namespace brindlemar
