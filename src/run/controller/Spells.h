#pragma once

#include <string_view>

namespace brindlemar {

class GameManager;

/// What a card's share of the piece price, or of the level's reward, comes to now; 0 for any other spell.
float ScaleSpellParameter(const GameManager& game, std::string_view spellKey, float share);

/// Heals the hero by a share of its life, or pays an amount. An unknown spell does nothing.
void CastSpell(const GameManager& game, std::string_view spellKey, float parameter);

/// Whether what the spell gives is saved at once, and so outlives the run.
bool PaysStoredCurrency(std::string_view spellKey);

}  // namespace brindlemar
