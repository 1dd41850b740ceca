/*
 * Names the field `offer`, which ties the tab to its evolution offer.
 */
#include "ui/evolution/PanelUI_Evolution.h"

#include "engine/content/Fields.h"
#include "ui/evolution/EvolutionOfferUI.h"

namespace brindlemar {

void PanelUI_Evolution::Describe(Fields& fields) {
    fields("offer", m_Offer);
}

}  // namespace brindlemar
