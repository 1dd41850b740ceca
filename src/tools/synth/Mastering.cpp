/*
 * Works on a finished mix in place: filters out the lowest frequencies, folds a loop's tail, sets
 * the level and trims the end. Render runs these steps in that order, folding only loops and
 * trimming only other sounds. The level is set after folding because the folded tail adds to the
 * beginning.
 */
#include "tools/synth/Mastering.h"

#include <algorithm>

#include "tools/synth/Filter.h"

namespace brindlemar::synth {

namespace {

constexpr float kRumbleCutoff = 30;
constexpr float kCeilingDecibels = -1;
constexpr float kInaudibleDecibels = -62;
constexpr double kLoudnessWindow = 0.1;
constexpr double kFadeOut = 0.01;

float Magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

}  // namespace

float LoudestMoment(const Audio& audio) {
    Filter ear(FilterType::HighPass, 100, 0.5f);
    const std::size_t window = ToFrames(kLoudnessWindow);
    std::vector<float> recent(window);
    // A running sum of the squares in the window, kept in double so that adding and subtracting
    // over a long sound leaves little rounding error.
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const float heard = ear.Process((audio[i].left + audio[i].right) / 2);
        float& slot = recent[i % window];
        // The slot holds the square from one window ago, or zero during the first lap. A sound
        // shorter than the window is therefore averaged with silence.
        energy -= slot;
        slot = heard * heard;
        energy += slot;
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

void RemoveRumble(Audio& audio) {
    Filter left(FilterType::HighPass, kRumbleCutoff);
    // Copied before any sample is processed, so that both channels start alike and then keep
    // separate filter state.
    Filter right = left;
    for (Frame& frame : audio) frame = {left.Process(frame.left), right.Process(frame.right)};
}

void WrapIntoLoop(Audio& audio, std::size_t frames) {
    // The modulo folds tails longer than the loop several times: with 100 frames, frame 250 is
    // added to frame 50. The loop length must not be zero.
    for (std::size_t i = frames; i < audio.size(); ++i) audio[i % frames] += audio[i];
    audio.resize(frames);
}

void SetLoudness(Audio& audio, float loudness) {
    float peak = 0;
    for (const Frame frame : audio) peak = std::max(peak, Magnitude(frame));
    // Silence has no level to raise, and the peak is a divisor below.
    if (peak == 0) return;

    // The smaller gain wins. With a peak of 0.5 the ceiling allows about 1.78, so a wish for 1.58
    // is met and one for 3 is not.
    const float gain = std::min(FromDecibels(loudness) / LoudestMoment(audio), FromDecibels(kCeilingDecibels) / peak);
    for (Frame& frame : audio) frame = frame * gain;
}

void TrimTail(Audio& audio) {
    const float inaudible = FromDecibels(kInaudibleDecibels);
    while (!audio.empty() && Magnitude(audio.back()) < inaudible) audio.pop_back();

    const std::size_t fade = std::min(ToFrames(kFadeOut), audio.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts from the back, so the very last frame is multiplied by zero.
        Frame& frame = audio[audio.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(fade));
    }
}

}  // namespace brindlemar::synth
