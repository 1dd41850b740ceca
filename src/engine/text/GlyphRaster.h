#pragma once

#include "engine/render/Raster.h"
#include "engine/text/Font.h"

namespace brindlemar {

/// Turns the contours all the same way round, so that the holes of a letter are filled as well.
void CloseHoles(std::vector<Contour>& contours);

/// Fills the contours and everything within `growth` ems of them, which gives outlines their round corners. The
/// pixels are white, and the area is in ems from the pen.
Artwork RasterizeGlyph(std::vector<Contour> contours, float pixelsPerEm, float growth);

}  // namespace brindlemar
