/*
 * Builds a text in the asked language by translating each key and putting the results into the
 * format's placeholders.
 */
#include "foundation/localization/FormattedTranslator.h"

#include "engine/content/Fields.h"
#include "foundation/localization/Texts.h"

namespace brindlemar {

void FormattedTranslator::Describe(Fields& fields) {
    TranslatedText::Describe(fields);
    fields("keys", m_Keys);
    fields("formatedString", _formatedString);
}

std::string FormattedTranslator::TextIn(std::string_view language) const {
    std::vector<std::string> texts;
    // The order of the keys matters: the first one's translation fills "{0}".
    for (const std::string& key : m_Keys) texts.push_back(GetTranslation(key, language));
    return FillPlaceholders(_formatedString, texts);
}

}  // namespace brindlemar
