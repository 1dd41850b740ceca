/*
 * Holds one LanguageRegistry for each code of a sheet and answers lookups across them. The
 * pointers it gives out lead into those registries, so they last no longer than the set.
 */
#include "foundation/localization/LocalizationSet.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "foundation/localization/LocalizationData.h"
#include "foundation/localization/LocalizationLanguageCode.h"

namespace brindlemar {
namespace {

// Estimates width in half characters: 2 for each character, 4 for M and W in either case, 1 for I,
// i and l. "Wow" makes 6 + 4 = 10 and so beats the longer "Will" with 8 + 2 - 3 = 7.
int RoughWidth(std::string_view text) {
    int width = 2 * CountCharacters(text);
    for (const char letter : text) {
        if (letter == 'M' || letter == 'W' || letter == 'm' || letter == 'w') width += 2;
        if (letter == 'I' || letter == 'i' || letter == 'l') width -= 1;
    }
    return width;
}

}  // namespace

LocalizationSet::LocalizationSet(const LocalizationSheet& sheet) {
    for (const std::string& code : sheet.languageCodes) m_Languages.emplace_back(sheet.folder, code);
}

std::vector<std::string> LocalizationSet::Codes() const {
    std::vector<std::string> codes;
    for (const LanguageRegistry& language : m_Languages) codes.push_back(language.Code());
    return codes;
}

std::vector<std::string> LocalizationSet::Keys() {
    LanguageRegistry* english = Language(LocalizationLanguageCode::kEnglish);
    return english ? english->Keys() : std::vector<std::string>();
}

const std::string* LocalizationSet::Find(std::string_view key, std::string_view code) {
    // A language that is not in the set is skipped like one that lacks the key. A text that exists
    // but is empty counts as found, so English does not replace it.
    for (const std::string_view candidate : {code, LocalizationLanguageCode::kEnglish}) {
        LanguageRegistry* language = Language(candidate);
        if (const std::string* text = language ? language->Find(key) : nullptr) return text;
    }
    return nullptr;
}

const std::string* LocalizationSet::FindLongest(std::string_view key) {
    const std::string* longest = nullptr;
    for (LanguageRegistry& language : m_Languages) {
        const std::string* text = language.Find(key);
        // On a tie the earlier language wins. Asking every language means that the first call
        // parses all their files.
        if (text && (!longest || RoughWidth(*text) > RoughWidth(*longest))) longest = text;
    }
    return longest;
}

LanguageRegistry* LocalizationSet::Language(std::string_view code) {
    const auto found = std::ranges::find(m_Languages, code, &LanguageRegistry::Code);
    return found == m_Languages.end() ? nullptr : &*found;
}

}  // namespace brindlemar
