#pragma once

#include <vector>

#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"

namespace brindlemar {

/// A stretch of one axis of a rectangle, and the fractions of the picture that it shows.
struct SpriteSpan {
    float from = 0, to = 0;
    float pictureFrom = 0, pictureTo = 1;
};

/// The grid of patches that covers a rectangle with a sliced, tiled, slid, flipped or partly filled sprite.
struct SpriteLayout {
    std::vector<SpriteSpan> columns;
    std::vector<SpriteSpan> rows;
    /// The local size of a pixel of the picture, where it has to be sharp.
    float unitsPerPixel = 1;

    /// A round fill is left to `CutToWedge`.
    void Arrange(const Sprite& sprite, const Bounds& area, const SpriteStyle& style, float artPixel);
};

/// What a straight fill leaves of a rectangle.
Bounds FilledPart(Bounds area, const SpriteStyle& style);

/// Keeps what lies between two angles about `center`, in turns clockwise from the top and at most half a turn apart.
void CutToWedge(Polygon& polygon, Vec2 center, float fromTurn, float toTurn);

}  // namespace brindlemar
