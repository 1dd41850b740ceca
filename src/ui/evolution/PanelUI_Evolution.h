#pragma once

#include "ui/menu/PanelUI.h"

namespace brindlemar {

class EvolutionOfferUI;

/// The main menu's evolution tab, which only the mode `WEAPON_SHARDABLE` has.
class PanelUI_Evolution : public PanelUI {
public:
    void Describe(Fields& fields) override;

    EvolutionOfferUI& GetOffer() const { return *m_Offer; }

private:
    Handle<EvolutionOfferUI> m_Offer;
};

}  // namespace brindlemar
