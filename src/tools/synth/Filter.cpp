/*
 * Filters one sample per call and carries two states over to the next, so samples must arrive in
 * order and each channel needs a filter of its own.
 */
#include "tools/synth/Filter.h"

#include "tools/synth/Audio.h"

namespace brindlemar::synth {

// Resonance is a divisor, so it must not be zero; a higher one means less damping.
Filter::Filter(FilterType type, float cutoff, float resonance) : m_Type(type), m_Damping(1 / resonance) {
    SetCutoff(cutoff);
}

void Filter::SetCutoff(float cutoff) {
    // Half of kTau is pi, so a cutoff of 11025 gives tan(pi / 4) = 1. The tangent shoots up
    // towards half the sample rate, so the cutoff must stay below 22050.
    m_Rate = std::tan(kTau / 2 * cutoff / kSampleRate);
}

float Filter::Process(float input) {
    const float band = (m_BandState + m_Rate * (input - m_LowState)) / (1 + m_Rate * (m_Rate + m_Damping));
    const float low = m_LowState + m_Rate * band;
    m_BandState = 2 * band - m_BandState;
    m_LowState = 2 * low - m_LowState;

    switch (m_Type) {
        case FilterType::LowPass: return low;
        case FilterType::BandPass: return m_Damping * band;
        // What the other two outputs leave over, so the three types add up to the input.
        case FilterType::HighPass: return input - m_Damping * band - low;
    }
    return input;
}

}  // namespace brindlemar::synth
