#pragma once

#include <filesystem>

#include "tools/synth/Recipe.h"

namespace brindlemar::synth {

/// Reads a recipe and the instruments it names, which lie in the folder "instruments" beside it.
/// Throws RecipeError.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace brindlemar::synth
