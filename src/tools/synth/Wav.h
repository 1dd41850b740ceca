#pragma once

#include <string>

#include "tools/synth/Audio.h"

namespace brindlemar::synth {

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Audio& audio);

}  // namespace brindlemar::synth
