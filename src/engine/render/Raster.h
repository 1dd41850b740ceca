#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "platform/Gpu.h"

namespace brindlemar {

/// Where a bitmap lies in the atlas. `uv.min` is its top left corner.
struct AtlasRegion {
    TextureId texture = 0;
    Bounds uv;
};

/// A picture or a glyph at one size, ready to be drawn.
struct Raster {
    AtlasRegion region;
    /// What the region shows: fractions of a picture's canvas from the bottom left, or ems from a glyph's pen.
    Bounds area;
};

/// A raster that is not in the atlas yet.
struct Artwork {
    Bitmap bitmap;
    Bounds area;
};

/// Where the `Rasterizer` delivers a raster, and remembers that it was ordered.
struct RasterSlot {
    int atlasGeneration = 0;
    std::optional<Raster> raster;
};

}  // namespace brindlemar
