#pragma once

#include <stdexcept>

namespace brindlemar::synth {

/// A mistake in a recipe; the message reads "file:line: field: what is wrong".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brindlemar::synth
