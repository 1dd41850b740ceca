/*
 * Loads a hero's definition and builds the texts that show its stats at its current level. The
 * modifiers are the source of every stat figure: a text method looks for one that has the wanted
 * stat key and asks it to format the value for that level. Unlocking goes through the save store,
 * while the definition itself stays unchanged.
 */
#include "foundation/data/heroes/CharacterData.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CharacterModel.h"
#include "engine/content/Fields.h"
#include "engine/text/Strings.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/cards/DeckData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/localization/Texts.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/CharacterModifier.h"
#include "platform/Log.h"

namespace brindlemar {

void CharacterData::Describe(Fields& fields) {
    ShardableData::Describe(fields);
    fields("order", m_Order);
    fields("descLocKey", m_DescLocKey);
    fields("unlockedAtStart", m_UnlockedAtStart);
    fields("hcPrice", m_HCPrice);
    fields("heroTokenPrices", m_HeroTokenPrices);
    fields("levelCount", m_LevelCount);
    // Prices cover the steps between levels, so 10 levels need at least 9 prices; surplus prices
    // pass. Both fields have to be read before this comparison.
    fields.Check("heroTokenPrices", std::ssize(m_HeroTokenPrices) >= m_LevelCount - 1,
                 "needs a price for each level-up");
    fields("upgradeIcon", m_UpgradeIcon);
    fields("upgradeStatKeys", m_UpgradeStatKeys);
    fields("upgradeDescLocKey", m_UpgradeDescLocKey);
    std::vector<const DeckData*> decks;
    fields("decks", decks);
    // The decks are joined in authored order and only their cards are kept. Each deck must have
    // its own cards read by now, and a card listed in two decks appears twice.
    for (const DeckData* deck : decks) m_Cards.insert(m_Cards.end(), deck->m_Cards.begin(), deck->m_Cards.end());
    fields("talents", m_Talents);
    fields("startingCards", m_StartingCards);
    fields("upgradeAlls", m_UpgradeAlls);
    fields("ultimateCards", m_UltimateCards);
    fields("characterPrefab", m_CharacterPrefab);
    fields("genericModelPrefab", m_GenericModelPrefab);
    fields("modelPrefabs", m_ModelPrefabs);
    fields.Check("modelPrefabs", !m_ModelPrefabs.empty(), "needs a model");
    fields("modifiers", m_Modifiers);
}

bool CharacterData::IsUnlocked() const {
    // A starting hero counts as unlocked without any record in the save store.
    return m_UnlockedAtStart || SaveManager::Instance()->IsCharacterUnlocked(m_Key);
}

void CharacterData::Unlock() const {
    SaveManager::Instance()->UnlockCharacter(m_Key);
    // The flush has to follow the unlock, or it would not include it.
    SaveManager::Instance()->ForceSave();
}

std::string CharacterData::GetLevelStr() const {
    // Levels count from 0 but are shown from 1, so level 0 reads as 1.
    return Labelled("l_level", GetLevel() + 1);
}

std::string CharacterData::GetDamageStr() const {
    return FormatMultiplier("Damage", "damage");
}

std::string CharacterData::GetLifeStr() const {
    return FormatMultiplier("TotalLife", "life");
}

std::string CharacterData::GetLocalizedUpgradeStr() const {
    constexpr auto kFormat = CharacterModifier::DisplayFormat::PERCENT;
    std::string text = GetTranslation(m_UpgradeDescLocKey);
    for (const std::string& key : m_UpgradeStatKeys) {
        for (const auto& modifier : m_Modifiers) {
            if (!modifier->HasStat(key)) continue;
            // The doubled braces are escapes: the key Damage yields the placeholder {Damage}. If
            // several modifiers have the same stat, the first one fills the placeholder and the
            // later ones find nothing left to replace.
            text = ReplaceAll(text, fmt::format("{{{}}}", key),
                              modifier->GetFormatedStatWithOffset(key, GetLevel(), kFormat));
        }
    }
    return text;
}

std::string CharacterData::GetLocalizedDescription() const {
    return GetTranslation(m_DescLocKey);
}

const CardData* CharacterData::GetCard(std::string_view key) const {
    // The search compares the key of each card through its pointer, so the list must hold no null.
    // With duplicate keys the first card wins.
    const auto found = std::ranges::find(m_Cards, key, &CardData::m_Key);
    return found == m_Cards.end() ? nullptr : *found;
}

std::string CharacterData::FormatMultiplier(std::string_view statKey, std::string_view statName) const {
    constexpr auto kFormat = CharacterModifier::DisplayFormat::MULTIPLIER;
    for (const auto& modifier : m_Modifiers) {
        // The first modifier with the stat decides the text. If none has it, the error names the
        // stat and the caller gets an empty string.
        if (modifier->HasStat(statKey)) return modifier->GetFormatedStat(statKey, GetLevel(), kFormat);
    }
    Log::Error("Can't find {} in modifiers", statName);
    return {};
}

}  // namespace brindlemar
