#pragma once

#include <array>

#include "tools/synth/Audio.h"
#include "tools/synth/Filter.h"

namespace brindlemar::synth {

/// A soft room: eight delay lines that feed one another, losing level and treble on every round.
class Reverb {
public:
    /// The room takes `decayTime` seconds to fall by 60 decibels.
    explicit Reverb(float decayTime);

    /// Returns the reflections alone.
    Frame Process(Frame input);

private:
    struct Delay {
        std::vector<float> samples;
        std::size_t cursor = 0;

        float Oldest() const { return samples[cursor]; }
        void Push(float sample);
    };

    struct Line {
        Delay delay;
        float feedback = 0;
        float output = 0;
    };

    float Diffuse(float sample);

    Filter m_RumbleFilter;
    std::array<Delay, 3> m_Diffusers;
    std::array<Line, 8> m_Lines;
};

}  // namespace brindlemar::synth
