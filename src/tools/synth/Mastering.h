#pragma once

#include "tools/synth/Audio.h"

namespace brindlemar::synth {

/// Removes offset and rumble, which no speaker plays but which use up headroom.
void RemoveRumble(Audio& audio);

/// Cuts the sound to `frames` and lays what rang on past the end over the beginning, so that it repeats seamlessly.
void WrapIntoLoop(Audio& audio, std::size_t frames);

/// The RMS level of the loudest tenth of a second, discounting the bass as the ear does.
float LoudestMoment(const Audio& audio);

/// Brings the loudest tenth of a second to `loudness` decibels, or as near as it gets with a decibel of headroom.
void SetLoudness(Audio& audio, float loudness);

/// Drops the inaudible end of a sound and fades what is left to zero.
void TrimTail(Audio& audio);

}  // namespace brindlemar::synth
