#pragma once

#include "tools/synth/Instrument.h"

namespace brindlemar::synth {

/// A two-pole state-variable filter, which stays stable however fast its cutoff is swept.
class Filter {
public:
    Filter(FilterType type, float cutoff, float resonance = 0.7f);

    void SetCutoff(float cutoff);
    float Process(float input);

private:
    FilterType m_Type;
    float m_Damping;
    float m_Rate = 0;
    float m_BandState = 0;
    float m_LowState = 0;
};

}  // namespace brindlemar::synth
