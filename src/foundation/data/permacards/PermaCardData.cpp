/*
 * Loads a permanent card and turns its level into a value and a description. The list of values
 * drives both: its length is the maximum level, and the current level selects the entry. The stat
 * modifier supplies the stat key and the formatting, while the number comes from the list.
 */
#include "foundation/data/permacards/PermaCardData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/StatTexts.h"

namespace brindlemar {

void PermaCardData::Describe(Fields& fields) {
    ShardableData::Describe(fields);
    fields("order", m_Order);
    fields("cardRarity", m_CardRarity);
    fields("subIcon", m_SubIcon);
    fields("descLocKey", m_DescLocKey);
    fields("iconSize", m_IconSize);
    fields("iconRot", m_IconRot);
    fields("values", m_Values);
    fields.Check("values", !m_Values.empty(), "needs a value");
    fields.Required("statModifier", m_StatModifier);
}

bool PermaCardData::IsUnlocked() const {
    return SaveManager::Instance()->IsPermaCardUnlocked(m_Key);
}

void PermaCardData::Unlock() const {
    SaveManager::Instance()->UnlockPermaCard(m_Key);
}

int PermaCardData::GetMaxLevel() const {
    // Adding or removing an authored value also changes how many levels the card has.
    return Count(m_Values);
}

std::string PermaCardData::GetLocalizedFormatedDesc(bool showsBonus) const {
    std::string shown = m_StatModifier.FormatStat(Value(), false);
    if (showsBonus && !IsMax()) {
        // The preview shows the difference and not the next value: with 5, 8 and 12 at level 0,
        // the text has 5 and a gain of 3. At the maximum level there is no next entry, hence the
        // check above.
        const float gain = ClampedAt(m_Values, GetLevel() + 1) - Value();
        shown = WithUpgradePreview(shown, m_StatModifier.FormatStat(gain, true)) + " ";
    }
    // The translated text must contain the stat key in braces, or the value does not appear.
    return ReplaceAll(GetTranslation(m_DescLocKey), "{" + m_StatModifier.m_StatKey + "}", shown);
}

float PermaCardData::Value() const {
    return ClampedAt(m_Values, GetLevel());
}

}  // namespace brindlemar
