#pragma once

#include "engine/text/Font.h"

namespace brindlemar {

/// Fonts in order of preference. Each is opened the first time the ones before it fall short.
class FontSet {
public:
    /// There must be at least one file.
    explicit FontSet(std::vector<FontFile> files);

    /// Chinese and Japanese share ideographs but not fonts, so only the language can tell which to take.
    void SetLanguage(std::string code) { m_Language = std::move(code); }
    const std::string& Language() const { return m_Language; }

    /// The first font that has the character; the very first when none has.
    const Font& FontFor(char32_t character);

private:
    const Font& Open(size_t index);

    std::vector<FontFile> m_Files;
    std::vector<std::unique_ptr<Font>> m_Fonts;
    std::string m_Language;
};

}  // namespace brindlemar
