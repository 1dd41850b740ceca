/*
 * Answers lookups in one language's YAML file, which is parsed in full at the first need and then
 * kept. The language's name takes a shorter path: it is picked from its own line, so asking for it
 * does not load the other translations.
 */
#include "foundation/localization/LanguageRegistry.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/content/Content.h"

namespace brindlemar {

LanguageRegistry::LanguageRegistry(std::string_view folder, std::string_view code)
    : m_Code(code), m_FileName(fmt::format("{}/{}.yaml", folder, code)) {
    // The file name was built from the code as given, so only m_Code changes case. The unsigned
    // cast matters because toupper is undefined for negative characters.
    for (char& letter : m_Code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

const std::string* LanguageRegistry::Find(std::string_view key) {
    if (key == kNameKey) {
        // A name that was not found is not remembered, so the next request reads the file again.
        if (!m_Name) m_Name = ReadName();
        return m_Name ? &m_Name->text : nullptr;
    }
    Load();
    const auto found = m_Translations.find(key);
    return found == m_Translations.end() ? nullptr : found->second;
}

std::vector<std::string> LanguageRegistry::Keys() {
    Load();
    std::vector<std::string> keys;
    for (const Authored::Entry& row : m_File->entries) keys.push_back(row.key);
    return keys;
}

void LanguageRegistry::Load() {
    if (m_File) return;
    m_File = ReadAuthoredFile(Content::Current().Locate(m_FileName), m_FileName);
    // The map holds addresses of the texts, not copies, so the parsed file must stay in m_File
    // while lookups go on.
    for (const FieldSource& row : FieldSource{m_File, m_Code}.Entries()) m_Translations[row.field] = &row.Text();
}

AuthoredPtr LanguageRegistry::ReadName() const {
    std::ifstream file(Content::Current().Locate(m_FileName));
    for (std::string line; std::getline(file, line);) {
        // The name must stand unindented on a single line, since that line alone is parsed.
        if (line.starts_with(fmt::format("{}:", kNameKey))) return ParseAuthored(line, m_FileName)->Find(kNameKey);
    }
    return nullptr;
}

}  // namespace brindlemar
