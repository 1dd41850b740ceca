/*
 * Supplies the base class with the translation of one required key, which is looked up anew on
 * each call.
 */
#include "foundation/localization/Translator.h"

#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

void Translator::Describe(Fields& fields) {
    TranslatedText::Describe(fields);
    fields.Required("key", m_Key);
}

std::string Translator::TextIn(std::string_view language) const {
    return GetTranslation(m_Key, language);
}

}  // namespace brindlemar
