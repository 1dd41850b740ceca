#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace brindlemar::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One instant of stereo sound; full scale is -1 to 1.
struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) {
        left += other.left;
        right += other.right;
        return *this;
    }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
};

using Audio = std::vector<Frame>;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Channel gains for a position from -1 (left) to 1 (right), equally loud anywhere between.
inline Frame PanGains(float pan) {
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

}  // namespace brindlemar::synth
