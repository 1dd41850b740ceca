#pragma once

#include "tools/synth/Audio.h"
#include "tools/synth/Recipe.h"

namespace brindlemar::synth {

/// Plays every track of a recipe in its room and masters the result. The same recipe always gives the same samples.
Audio Render(const Recipe& recipe);

}  // namespace brindlemar::synth
