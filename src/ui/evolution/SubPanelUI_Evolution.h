#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class EvolutionOfferUI;
class Label;

/// The evolution half of the upgrade tab, in the modes where a timeline's end may also give a permanent card.
class SubPanelUI_Evolution : public Component {
public:
    void Describe(Fields& fields) override;

    EvolutionOfferUI& GetOffer() const { return *m_Offer; }
    void EnableCardRewardContainer(bool enabled);
    void SetCardRewardAmount(int amount);

private:
    Handle<EvolutionOfferUI> m_Offer;
    Handle<SceneObject> m_CardRewardContainer;
    Handle<Label> m_CardRewardCurrencyAmount;
};

}  // namespace brindlemar
