#pragma once

#include <cstdint>

namespace brindlemar {

/// A seedable source of random numbers that gives the same sequence on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_State(seed) {}

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [min, end); `min` when that range is empty.
    int Range(int min, int end) {
        if (end <= min) return min;
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min)));
    }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t m_State;
};

}  // namespace brindlemar
