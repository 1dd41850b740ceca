/*
 * Picks a font for each character, trying ideographs first in the files that list the current
 * language. Fonts open on first use and stay open.
 */
#include "engine/text/FontSet.h"

#include <algorithm>

#include <unicode/uscript.h>

namespace brindlemar {

FontSet::FontSet(std::vector<FontFile> files) : m_Files(std::move(files)), m_Fonts(m_Files.size()) {}

const Font& FontSet::FontFor(char32_t character) {
    if (uscript_hasScript(character, USCRIPT_HAN)) {
        for (size_t i = 0; i < m_Files.size(); ++i) {
            if (std::ranges::count(m_Files[i].languages, m_Language) > 0 && Open(i).Has(character)) return Open(i);
        }
    }
    for (size_t i = 0; i < m_Files.size(); ++i) {
        if (Open(i).Has(character)) return Open(i);
    }
    // Reached also by ideographs that no file has, so a font always comes back.
    return Open(0);
}

const Font& FontSet::Open(size_t index) {
    if (!m_Fonts[index]) m_Fonts[index] = std::make_unique<Font>(m_Files[index]);
    return *m_Fonts[index];
}

}  // namespace brindlemar
