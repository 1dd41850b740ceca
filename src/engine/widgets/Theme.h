#pragma once

#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphCache.h"

namespace brindlemar {

/// What all widgets have in common in their look, from content/data/Theme.yaml.
struct Theme : DataAsset {
    std::vector<FontFile> fonts;
    /// Of outlines, and of plain text.
    Color ink;
    /// An outline reaches `outlineShare` of the text's size plus `outlineBase` beyond the letters, up to `outlineMax`.
    float outlineShare = 0;
    float outlineBase = 0;
    float outlineMax = 0;
    /// Shares of the text's size.
    float drop = 0;
    float smallestText = 1;
    /// Multiplies the greys of a control that cannot be used.
    Color disabledTint;
    float pressedScale = 1;
    /// Real seconds for which a control that has just changed its meaning takes no press.
    float tapHoldOff = 0;

    void Describe(Fields& fields) override;
};

/// The running game's theme, with the fonts and glyphs that have been needed so far.
struct Skin {
    Skin();
    static Skin& Current();

    const Theme& theme;
    FontSet fonts;
    GlyphCache glyphs;
};

}  // namespace brindlemar
