#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace brindlemar {

/// One version of the translation table: a folder of content with a file for each language, named by its code.
struct LocalizationSheet {
    std::string name;
    std::string folder;
    std::vector<std::string> languageCodes;

    void Describe(Fields& fields);
    /// Their files stay where they are.
    void RemoveLanguages(const std::vector<std::string>& codes);
};

/// The versions of the translation table, and which of them the game uses.
class LocalizationData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// None for a negative index, the last for one past the end.
    const LocalizationSheet* SelectedSheet() const;

private:
    int m_SelectedSheetIndex = -1;
    std::vector<LocalizationSheet> m_SheetVersions;
};

}  // namespace brindlemar
