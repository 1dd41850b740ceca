#pragma once

#include "ui/evolution/EvolutionOfferUI.h"

namespace brindlemar {

/// The evolution half of the upgrade tab, in the modes where a timeline's end may also give a permanent card.
class SubPanelUI_Evolution : public EvolutionOfferUI {
public:
    void Describe(Fields& fields) override;

    void EnableCardRewardContainer(bool enabled);
    void SetCardRewardAmount(int amount);

private:
    Handle<SceneObject> m_CardRewardContainer;
    Handle<Label> m_CardRewardCurrencyAmount;
};

}  // namespace brindlemar
