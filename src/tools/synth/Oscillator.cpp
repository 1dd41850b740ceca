#include "tools/synth/Oscillator.h"

#include "tools/synth/Audio.h"

namespace brindlemar::synth {

namespace {

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// A ramp whose jump is spread over the two samples around it (a polynomial band-limited step).
float SmoothSaw(float phase, float phaseStep) {
    const float ramp = 2 * phase - 1;
    if (phase < phaseStep) {
        const float nearness = 1 - phase / phaseStep;
        return ramp + nearness * nearness;
    }
    if (phase > 1 - phaseStep) {
        const float nearness = 1 - (1 - phase) / phaseStep;
        return ramp - nearness * nearness;
    }
    return ramp;
}

}  // namespace

Oscillator::Oscillator(Wave wave, std::uint32_t noiseSeed) : m_Wave(wave), m_Noise(noiseSeed) {}

float Oscillator::Next(float frequency, float phaseShift) {
    const float phaseStep = frequency / kSampleRate;
    const float sample = Sample(Wrap(m_Phase + phaseShift), phaseStep);
    m_Phase = Wrap(m_Phase + phaseStep);

    // An overtone too high for the sample rate would fold back as a sour note.
    return phaseStep < 0.5f ? sample : 0;
}

float Oscillator::Sample(float phase, float phaseStep) {
    switch (m_Wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Saw: return SmoothSaw(phase, phaseStep);
        case Wave::Square: return SmoothSaw(Wrap(phase + 0.5f), phaseStep) - SmoothSaw(phase, phaseStep);
        // The standard fixes the engine's output but not its distributions', so the scaling is done here.
        case Wave::Noise: return 2 * static_cast<float>(m_Noise()) / static_cast<float>(std::mt19937::max()) - 1;
    }
    return 0;
}

}  // namespace brindlemar::synth
