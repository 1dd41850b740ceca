#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Authored.h"

namespace brindlemar {

/// The texts of one language. Its file is parsed when the first of them is asked for; the language's own name, which
/// the language list wants from all of them, is picked out of the file without that.
class LanguageRegistry {
public:
    static constexpr std::string_view kNameKey = "langName";

    LanguageRegistry(std::string_view folder, std::string_view code);

    /// In upper case.
    const std::string& Code() const { return m_Code; }
    /// None for a key that this language lacks.
    const std::string* Find(std::string_view key);
    /// In the order of the file.
    std::vector<std::string> Keys();

private:
    void Load();
    AuthoredPtr ReadName() const;

    std::string m_Code;
    std::string m_FileName;
    AuthoredPtr m_Name;
    AuthoredPtr m_File;
    /// Both sides point into the file.
    std::unordered_map<std::string_view, const std::string*> m_Translations;
};

}  // namespace brindlemar
