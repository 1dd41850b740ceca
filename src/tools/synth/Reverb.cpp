/*
 * Simulates a room one frame at a time. The input is mixed to mono, freed of bass and smeared by
 * the diffusers, then fed into eight delay lines whose outputs are mixed back into their inputs.
 * The state lives in the delays and filters, so frames must be processed in order.
 */
#include "tools/synth/Reverb.h"

namespace brindlemar::synth {

namespace {

// Prime lengths keep the echoes from lining up into a pitch.
constexpr std::array<std::size_t, 3> kDiffuserLengths{113, 241, 379};
constexpr std::array<std::size_t, 8> kLineLengths{887, 1103, 1327, 1559, 1801, 2069, 2381, 2713};

constexpr float kRumbleCutoff = 220;
constexpr float kDiffusion = 0.62f;
constexpr float kBrightness = 0.6f;
constexpr float kOutputGain = 0.5f;

}  // namespace

// Overwrites the oldest sample, so Oldest has to be read first. The buffer must already have its
// size.
void Reverb::Delay::Push(float sample) {
    samples[cursor] = sample;
    if (++cursor == samples.size()) cursor = 0;
}

Reverb::Reverb(float decayTime) : m_RumbleFilter(FilterType::HighPass, kRumbleCutoff) {
    for (std::size_t i = 0; i < m_Diffusers.size(); ++i) m_Diffusers[i].samples.resize(kDiffuserLengths[i]);
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        m_Lines[i].delay.samples.resize(kLineLengths[i]);
        // Longer lines lose more per round, so that all fade at the same rate. A line whose delay
        // is a tenth of the decay time loses 6 decibels each round.
        m_Lines[i].feedback = FromDecibels(-60 * static_cast<float>(kLineLengths[i]) / kSampleRate / decayTime);
    }
}

Frame Reverb::Process(Frame input) {
    const float source = Diffuse(m_RumbleFilter.Process((input.left + input.right) / 2));

    float sum = 0;
    for (Line& line : m_Lines) {
        // Moves 0.6 of the way to the new value, which dulls the treble: a jump from 0 to 1 gives
        // 0.6, then 0.84.
        line.output += kBrightness * (line.delay.Oldest() * line.feedback - line.output);
        sum += line.output;
    }

    // A Householder reflection: it spreads each line over all the others without adding energy.
    const float shared = 2 * sum / static_cast<float>(m_Lines.size());
    Frame output;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        Line& line = m_Lines[i];
        // Needs the sum over all lines, hence the second loop. If one line alone puts out 1, it
        // gets back 0.75 and the other seven -0.25 each: the squares still add up to 1.
        line.delay.Push(source + line.output - shared);
        (i % 2 == 0 ? output.left : output.right) += line.output;
    }
    return output * kOutputGain;
}

float Reverb::Diffuse(float sample) {
    for (Delay& allPass : m_Diffusers) {
        const float delayed = allPass.Oldest();
        // An all-pass: the same factor is added here and subtracted below, which spreads a click
        // over time without colouring the sound.
        const float fed = sample + kDiffusion * delayed;
        allPass.Push(fed);
        sample = delayed - kDiffusion * fed;
    }
    return sample;
}

}  // namespace brindlemar::synth
