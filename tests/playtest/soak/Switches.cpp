#include "playtest/soak/Switches.h"

#include <bit>
#include <fstream>
#include <random>

#include "platform/Paths.h"

namespace brindlemar {
namespace {

using Json = nlohmann::json;

/// A pattern says in which combinations of a round a switch is on: in four of the first seven. Any two such patterns
/// overlap, neither holds the other, and both are off in the eighth.
std::vector<unsigned> Patterns(int round) {
    std::vector<unsigned> patterns;
    for (unsigned bits = 0; bits < 1u << (kCombinationsForEveryPair - 1); ++bits) {
        if (std::popcount(bits) == kCombinationsForEveryPair / 2) patterns.push_back(bits);
    }
    std::ranges::shuffle(patterns, std::mt19937(round));
    return patterns;
}

}  // namespace

const Json& DefaultConfig() {
    static const Json defaults =
        Json::parse(std::ifstream(canonical(Paths::ContentFolder()).parent_path() / "config/defaults.json"));
    return defaults;
}

Json SwitchCombination(int number) {
    const std::vector<unsigned> patterns = Patterns(number / kCombinationsForEveryPair);
    std::size_t used = 0;
    const auto isNextOn = [&] { return (patterns.at(used++) >> number % kCombinationsForEveryPair & 1) != 0; };

    Json config;
    for (const auto& [record, fields] : DefaultConfig().items()) {
        for (const auto& [name, value] : fields.items()) {
            if (value.is_boolean()) config[record][name] = isNextOn();
            if (name == "variantIndex" || name == "shapeSetIndex") config[record][name] = isNextOn() ? 1 : 0;
        }
    }
    return config;
}

}  // namespace brindlemar
