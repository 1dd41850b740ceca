#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace brindlemar {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

/// Drops the fraction. Like every conversion here it stops at the ends of the integer range; not-a-number gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Carries on past both ends when `t` lies outside [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The length of a list as the signed number that levels, slots and waves are counted in.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// The entry at `index`, or at the nearer end of a list that is too short. The list must not be empty.
template <class List>
constexpr decltype(auto) ClampedAt(List& list, int index) {
    return list[std::clamp(index, 0, Count(list) - 1)];
}

}  // namespace brindlemar
