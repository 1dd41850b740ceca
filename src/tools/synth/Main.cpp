#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "tools/synth/Mixer.h"
#include "tools/synth/RecipeError.h"
#include "tools/synth/RecipeReader.h"
#include "tools/synth/Wav.h"

int main(int argc, char** argv) {
    using namespace brindlemar::synth;

    if (argc != 3) {
        fmt::print(stderr, "usage: brindlemar-synth RECIPE.yaml OUT.wav\n");
        return EXIT_FAILURE;
    }
    try {
        // Rendered before the file is opened: a wrong recipe must leave nothing that the build takes for up to date.
        const std::string wav = EncodeWav(Render(ReadRecipe(argv[1])));
        if (std::ofstream file(argv[2], std::ios::binary); file << wav << std::flush) return EXIT_SUCCESS;
        fmt::print(stderr, "{}: cannot be written\n", argv[2]);
    } catch (const RecipeError& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
