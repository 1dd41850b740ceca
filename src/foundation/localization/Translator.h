#pragma once

#include "foundation/localization/TranslatedText.h"

namespace brindlemar {

/// Shows the translation of one key.
class Translator : public TranslatedText {
public:
    void Describe(Fields& fields) override;

private:
    std::string TextIn(std::string_view language) const override;

    std::string m_Key;
};

}  // namespace brindlemar
