#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace brindlemar {

/// A trial's own randomness, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Generator(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(m_Generator() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    auto& OneOf(auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

private:
    std::mt19937_64 m_Generator;
};

}  // namespace brindlemar
