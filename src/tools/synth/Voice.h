#pragma once

#include "tools/synth/Audio.h"
#include "tools/synth/Instrument.h"

namespace brindlemar::synth {

/// One note on an instrument, held for `length` seconds, up to the end of its ring.
Audio PlayNote(const Instrument& instrument, int pitch, float length);

}  // namespace brindlemar::synth
