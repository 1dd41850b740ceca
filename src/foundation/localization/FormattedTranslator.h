#pragma once

#include <vector>

#include "foundation/localization/TranslatedText.h"

namespace brindlemar {

/// Shows a format text whose placeholders "{0}", "{1}" and so on take the translations of its keys.
class FormattedTranslator : public TranslatedText {
public:
    void Describe(Fields& fields) override;

    /// Shows from the next translation on.
    void SetFormattedString(std::string format) { _formatedString = std::move(format); }

private:
    std::string TextIn(std::string_view language) const override;

    std::vector<std::string> m_Keys;
    std::string _formatedString;
};

}  // namespace brindlemar
