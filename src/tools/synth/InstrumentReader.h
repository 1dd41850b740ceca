#pragma once

#include "tools/synth/Fields.h"
#include "tools/synth/Instrument.h"

namespace brindlemar::synth {

inline constexpr Range kGainRange{-60, 24};
inline constexpr Range kPanRange{-1, 1};

/// Reads the "layers" of an instrument file, or of a track that brings its own.
Instrument ReadInstrument(const Fields& owner);

}  // namespace brindlemar::synth
