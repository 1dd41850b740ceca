#pragma once

#include "engine/text/Font.h"
#include "platform/Gpu.h"

namespace brindlemar {

/// A glyph in white pixels.
struct GlyphRaster {
    Bitmap bitmap;
    /// What the bitmap covers, in ems from the pen.
    Bounds area;
};

/// Turns the contours all the same way round, so that the holes of a letter are filled as well.
void CloseHoles(std::vector<Contour>& contours);

/// Fills the contours and everything within `growth` ems of them, which gives outlines their round corners.
GlyphRaster RasterizeGlyph(std::vector<Contour> contours, float pixelsPerEm, float growth);

}  // namespace brindlemar
