#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

/// What a player can see of the running game, in scene order.
namespace brindlemar::Sight {

struct SeenText {
    std::string text;
    bool isClipped;
    bool hasMissingGlyphs;
    /// In design pixels, once it has shrunk to fit and whatever holds it has been scaled.
    float size;
    /// What its letters cover as drawn, in design pixels from the top left of the screen (`min` is the top left
    /// corner): after wrapping, shrinking, alignment, every transform and animation above it, and the clipping of the
    /// lists it is in. Empty when none of it would be drawn.
    Bounds box;
    /// Its object and the two above it, to tell it from other texts.
    std::string place;
};

/// Two texts whose letters a player sees drawn over each other.
struct SeenOverlap {
    SeenText under;
    SeenText over;
};

struct SeenButton {
    std::string handler;
    Vec2 point;
    bool isEnabled;
    bool isCovered;
};

/// The classes of the screens that are up.
std::vector<std::string> Views();
std::vector<SeenText> Texts();
std::vector<SeenOverlap> Overlaps();
/// Toggles too.
std::vector<SeenButton> Buttons();

}  // namespace brindlemar::Sight
