/*
 * Loads the two kinds of hero skill, those that change stats and those that name a card, on top of
 * a shared key and price. The stat kind also builds its own title and description.
 */
#include "foundation/data/heroes/CharacterSkillData.h"

#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

void CharacterSkillData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("heroTokenPrice", m_HeroTokenPrice);
}

void CharacterStatSkillData::Describe(Fields& fields) {
    CharacterSkillData::Describe(fields);
    fields.Required("titleLocKey", m_TitleLocKey);
    fields.Required("icon", m_Icon);
    fields.Required("descLocKey", m_DescLocKey);
    // The effects read their fields from the same record as the skill, not from a nested one.
    m_Effects.Describe(fields);
}

std::string CharacterStatSkillData::GetLocalizedTitle() const {
    return GetTranslation(m_TitleLocKey);
}

std::string CharacterStatSkillData::GetLocalizedFormatedDesc() const {
    // Translation comes first because the effects fill their figures into the translated text.
    return m_Effects.FormatStats(GetTranslation(m_DescLocKey));
}

void CharacterCardSkillData::Describe(Fields& fields) {
    CharacterSkillData::Describe(fields);
    fields.Required("cardKey", m_CardKey);
}

}  // namespace brindlemar
