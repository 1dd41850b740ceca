#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brindlemar {

/// How a picture is coloured.
struct Paint {
    /// Multiplies the picture.
    Color tint;
    /// The picture blends towards this colour as far as its alpha says: a white flash, a greyed-out piece.
    Color wash{1, 1, 1, 0};
    /// Adds the picture's own light once more; 1 doubles it.
    float glow = 0;
    /// Lights what lies behind instead of covering it.
    bool additive = false;
    /// Under a greyed-out control it is only tinted, and keeps its colours: a price's currency stays recognisable.
    bool keepsHue = false;
};

/// How a sprite covers a rectangle that is not its own size.
enum class SpriteFit {
    /// Borders keep their size if the sprite has slice insets; the rest stretches.
    Stretch,
    /// Repeats sideways at its own width.
    Tile,
};

/// The way a partly filled sprite fills up. The round ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

struct SpriteStyle {
    Paint paint;
    SpriteFit fit = SpriteFit::Stretch;
    /// Enlarges nine-slice borders and tiles.
    float detailScale = 1;
    bool flipX = false;
    bool flipY = false;
    /// Slides the picture left and down by this many times its size; what leaves one side comes in at the other.
    Vec2 offset;
    /// The share that shows; the rest is cut away.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
};

}  // namespace brindlemar
