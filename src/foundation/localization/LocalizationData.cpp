/*
 * Reads the translation sheets from content, checks that each listed language has its file, and
 * picks the sheet in use.
 */
#include "foundation/localization/LocalizationData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {

void LocalizationSheet::Describe(Fields& fields) {
    fields("name", name);
    fields.Required("folder", folder);
    fields("languageCodes", languageCodes);
    // Needs the folder and the codes read above: folder "texts" and code "DE" ask for
    // "texts/DE.yaml".
    for (const std::string& code : languageCodes) {
        const std::string file = folder + "/" + code + ".yaml";
        fields.Check("languageCodes", !Content::Current().Locate(file).empty(), "there is no file " + file);
    }
}

void LocalizationSheet::RemoveLanguages(const std::vector<std::string>& codes) {
    for (const std::string& code : codes) std::erase(languageCodes, code);
}

void LocalizationData::Describe(Fields& fields) {
    fields("selectedSheetIndex", m_SelectedSheetIndex);
    fields("sheetVersions", m_SheetVersions);
}

const LocalizationSheet* LocalizationData::SelectedSheet() const {
    // The index starts at -1, so data that selects nothing has no sheet. With three sheets, index
    // 7 gives the third.
    if (m_SelectedSheetIndex < 0 || m_SheetVersions.empty()) return nullptr;
    return &ClampedAt(m_SheetVersions, m_SelectedSheetIndex);
}

}  // namespace brindlemar
