#pragma once

#include "ui/evolution/EvolutionOfferUI.h"

namespace brindlemar {

/// The main menu's evolution tab, which only the mode `WEAPON_SHARDABLE` has.
class PanelUI_Evolution : public EvolutionOfferUI {};

}  // namespace brindlemar
