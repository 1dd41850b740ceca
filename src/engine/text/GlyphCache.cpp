/*
 * Picks one of a few raster sizes and keeps a slot for each combination of font, glyph, size and
 * outline, whose bitmap is ordered from the rasterizer only once.
 */
#include "engine/text/GlyphCache.h"

#include <array>

#include "engine/math/Numbers.h"
#include "engine/render/Rasterizer.h"
#include "engine/text/GlyphRaster.h"

namespace brindlemar {
namespace {

constexpr std::array kSizes{14, 20, 28, 40, 56, 80, 112, 160, 224};
constexpr float kOutlineStepsPerPixel = 3;

}  // namespace

int GlyphCache::SizeFor(float pixelsPerEm) {
    // Rounds up, so 30 gives 40; leaving the last size out of the search makes 300 give 224
    // instead of running past the end.
    return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
}

const Raster* GlyphCache::Get(Rasterizer& rasterizer, const Font& font, unsigned glyph, int size, float outline) {
    const float stepsPerEm = size * kOutlineStepsPerPixel;
    const int outlineSteps = RoundToInt(outline * stepsPerEm);
    RasterSlot& slot = m_Slots[{&font, glyph, size, outlineSteps}];
    if (!rasterizer.IsOrdered(slot)) {
        std::vector<Contour> contours = font.ContoursOf(glyph);
        // An outline would leave a pinhole in the middle of an O.
        if (outlineSteps > 0) CloseHoles(contours);
        // Uses the rounded steps, so the bitmap matches its key.
        const float growth = font.Emboldening() + outlineSteps / stepsPerEm;
        rasterizer.Order(slot, std::bind_front(RasterizeGlyph, std::move(contours), size, growth));
    }
    return rasterizer.Find(slot);
}

}  // namespace brindlemar
