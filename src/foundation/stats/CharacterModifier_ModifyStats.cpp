/*
 * Reads lists of stat values from content, then serves them to the display through GetStat and to
 * the hero through Apply. The level is a zero-based index into each list. Both paths clamp it in
 * the same way, so a level past the end shows and applies the last value.
 */
#include "foundation/stats/CharacterModifier_ModifyStats.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/stats/StatModifier.h"
#include "platform/Log.h"

namespace brindlemar {

void CharacterModifier_ModifyStats::Modifier::Describe(Fields& fields) {
    fields.Required("statKey", m_StatKey);
    fields("isGlobal", m_IsGlobal);
    fields("modifierType", m_ModifierType);
    fields("values", m_Values);
    // ClampedAt would have no element to return from an empty list.
    fields.Check("values", !m_Values.empty(), "needs a value for the first level");
}

void CharacterModifier_ModifyStats::Describe(Fields& fields) {
    fields("modifiers", m_Modifiers);
}

CharacterModifier::DisplayStat CharacterModifier_ModifyStats::GetStat(std::string_view key, int level) const {
    const Modifier* modifier = Find(key);
    if (!modifier) {
        Log::Error("Can't parse the stat with key {}", key);
        return {};
    }
    const float value = ClampedAt(modifier->m_Values, level);
    // With values 1, 1.5 and 2.25, level 1 gives 1.5 with an offset of 0.75, while level 2 is the
    // last and gives 2.25 with no offset.
    if (level >= Count(modifier->m_Values) - 1) return {value};
    return {value, true, ClampedAt(modifier->m_Values, level + 1) - value};
}

void CharacterModifier_ModifyStats::Apply(CombatUnit& hero, int level) const {
    for (const auto& [key, isGlobal, type, values] : m_Modifiers) {
        // The format data stays empty because applying a modifier never reads it.
        StatModifier{key, isGlobal, type, ClampedAt(values, level), {}}.Apply(hero);
    }
}

const CharacterModifier_ModifyStats::Modifier* CharacterModifier_ModifyStats::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Modifiers, key, &Modifier::m_StatKey);
    return found == m_Modifiers.end() ? nullptr : &*found;
}

}  // namespace brindlemar
