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
/// Toggles too.
std::vector<SeenButton> Buttons();

}  // namespace brindlemar::Sight
