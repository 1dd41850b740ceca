#pragma once

#include <cstdint>
#include <random>

#include "tools/synth/Instrument.h"

namespace brindlemar::synth {

/// Produces a waveform sample by sample, rounding the edges of saws and squares so that they do not alias.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t noiseSeed);

    /// The phase shift is in cycles.
    float Next(float frequency, float phaseShift = 0);

private:
    float Sample(float phase, float phaseStep);

    Wave m_Wave;
    float m_Phase = 0;
    std::mt19937 m_Noise;
};

}  // namespace brindlemar::synth
