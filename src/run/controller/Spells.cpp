/*
 * Gives effect to spells that are named by a text key. For the paying spells, ScaleSpellParameter
 * turns a share into an amount, and CastSpell rounds and pays it; healing takes its share straight
 * to CastSpell.
 */
#include "run/controller/Spells.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/math/Numbers.h"
#include "foundation/data/worlds/LevelData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

// Keys are matched by their exact text, so a spelling that differs from the one passed in makes
// CastSpell do nothing.
constexpr std::string_view kHeal = "HealLifePercent";
constexpr std::string_view kPayPiecePrice = "GivesBlockPrice";
constexpr std::string_view kPayLevelReward = "GivesCurrentLevelSC";

void Pay(GameCurrencyType type, int amount) {
    // Checked after rounding: a parameter of 0.3 becomes 0 and pays nothing.
    if (amount < 1) return;
    CurrencyManager::Instance()->EarnCurrency(type, amount, RewardFlight::FromCenter(),
                                              TrackingCurrencyPlacement::Card_Choice);
}

}  // namespace

// A price of 50 and a share of 0.25 give 12.5; the fraction stays until CastSpell rounds it.
float ScaleSpellParameter(const GameManager& game, std::string_view spellKey, float share) {
    if (spellKey == kPayPiecePrice) return game.GetBaseILCPrice() * share;
    if (spellKey == kPayLevelReward) return game.GetLevel().m_SCReward * share;
    return 0;
}

void CastSpell(const GameManager& game, std::string_view spellKey, float parameter) {
    if (spellKey == kHeal) {
        CombatUnit& hero = *game.GetCharacter();
        // The share is of the total life, not of what is left: 0.25 with a total of 200 sends an
        // offset of 50.
        hero.SendStatModifier("Life", hero.GetStat("TotalLife") * parameter, ModifierType::OFFSET);
    } else if (spellKey == kPayPiecePrice) {
        Pay(GameCurrencyType::InLevel, RoundToInt(parameter));
    } else if (spellKey == kPayLevelReward) {
        Pay(GameCurrencyType::Soft, RoundToInt(parameter));
    }
}

bool PaysStoredCurrency(std::string_view spellKey) {
    return spellKey == kPayLevelReward;
}

}  // namespace brindlemar
