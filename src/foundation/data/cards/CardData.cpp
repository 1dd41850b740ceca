/*
 * Decides whether a card may be offered and builds its description. Derived cards add their own
 * conditions to the base rules and fill in the placeholders of the text.
 */
#include "foundation/data/cards/CardData.h"

#include <algorithm>

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "run/GameManager.h"
#include "run/cards/CardManager.h"

namespace brindlemar {

void CardData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("needUnlock", m_NeedUnlock);
    fields.Required("icon", m_Icon);
    fields("cardValue", m_CardValue);
    fields("maxPickCount", m_MaxPickCount);
    fields("newGridMaxPickCount", m_NewGridMaxPickCount);
    fields.Required("descLocKey", m_DescLocKey);
    fields("descForDeckLocKey", m_DescForDeckLocKey);
    fields("bannedDuringTuto", m_BannedDuringTuto);
    fields("cardDependencies", m_CardDependencies);
    fields("lifeThreshold", m_LifeThreshold);
    fields("lifeThresholdUpper", m_LifeThresholdUpper);
}

int CardData::GetMaxPickCount() const {
    const bool isNewGrid = RemoteClasses::NewGridSystem::GetConfig().enableSystem;
    // Without a limit of its own for the new grid, a card keeps the ordinary one.
    return isNewGrid ? m_NewGridMaxPickCount.value_or(m_MaxPickCount) : m_MaxPickCount;
}

// Each rule can only turn the card down. Life comes last, so the hero is needed only by cards that
// set a threshold.
bool CardData::IsElligible() const {
    const CardManager& cards = *CardManager::Instance();
    if (m_NeedUnlock && !cards.IsCardUnlocked(m_Key)) return false;
    // A limit of 2 lets the card through after no picks or one, and stops it after two.
    if (GetMaxPickCount() != kUnlimitedPicks && cards.GetPickCount(m_Key) >= GetMaxPickCount()) return false;
    if (m_BannedDuringTuto && !SaveManager::Instance()->IsTutoDone()) return false;
    const auto isPicked = [&cards](const std::string& key) { return cards.IsCardPicked(key); };
    // An empty list of dependencies passes.
    if (!std::ranges::all_of(m_CardDependencies, isPicked)) return false;
    if (!m_LifeThreshold) return true;
    const float life = Hero().GetLifePercent();
    // The threshold itself counts on both sides: 0.3 admits life of 0.3 or less, or of 0.3 or more
    // with the flag.
    return m_LifeThresholdUpper ? life >= *m_LifeThreshold : life <= *m_LifeThreshold;
}

std::string CardData::GetFormatedLocalizedDesc(bool isFromDeck) const {
    // Returned without filling placeholders; a card without a deck text falls through to the
    // filled description.
    if (isFromDeck && m_DescForDeckLocKey) return GetTranslation(*m_DescForDeckLocKey);
    return FillPlaceholders(GetTranslation(m_DescLocKey));
}

CombatUnit_Character& CardData::Hero() {
    return *GameManager::Instance()->GetCharacter();
}

}  // namespace brindlemar
