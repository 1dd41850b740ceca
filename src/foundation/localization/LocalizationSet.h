#pragma once

#include "foundation/localization/LanguageRegistry.h"

namespace brindlemar {

struct LocalizationSheet;

/// Every language of the translation table, in its order. English says which keys exist, and stands in for a text or
/// a language that is missing.
class LocalizationSet {
public:
    LocalizationSet() = default;
    explicit LocalizationSet(const LocalizationSheet& sheet);

    std::vector<std::string> Codes() const;
    std::vector<std::string> Keys();

    /// Both give none for a key that does not exist.
    const std::string* Find(std::string_view key, std::string_view code);
    const std::string* FindLongest(std::string_view key);

private:
    LanguageRegistry* Language(std::string_view code);

    std::vector<LanguageRegistry> m_Languages;
};

}  // namespace brindlemar
