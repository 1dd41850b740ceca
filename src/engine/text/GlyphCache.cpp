#include "engine/text/GlyphCache.h"

#include <array>

#include "engine/math/Numbers.h"
#include "engine/text/GlyphRaster.h"

namespace brindlemar {
namespace {

constexpr std::array kSizes{14, 20, 28, 40, 56, 80, 112, 160, 224};
constexpr float kOutlineStepsPerPixel = 3;

}  // namespace

int GlyphCache::SizeFor(float pixelsPerEm) {
    return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
}

const GlyphCache::Entry& GlyphCache::Get(Atlas& atlas, const Font& font, unsigned glyph, int size, float outline) {
    if (m_Generation != atlas.Generation()) m_Entries.clear();
    m_Generation = atlas.Generation();

    const float stepsPerEm = size * kOutlineStepsPerPixel;
    const int outlineSteps = RoundToInt(outline * stepsPerEm);
    const auto [found, isNew] = m_Entries.try_emplace({&font, glyph, size, outlineSteps});
    if (isNew) {
        std::vector<Contour> contours = font.ContoursOf(glyph);
        // An outline would leave a pinhole in the middle of an O.
        if (outlineSteps > 0) CloseHoles(contours);
        const GlyphRaster raster =
            RasterizeGlyph(std::move(contours), size, font.Emboldening() + outlineSteps / stepsPerEm);
        if (!raster.area.IsEmpty()) found->second = {atlas.Add(raster.bitmap), raster.area};
    }
    return found->second;
}

}  // namespace brindlemar
