#pragma once

#include <optional>
#include <vector>

namespace brindlemar::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterType { LowPass, BandPass, HighPass };

/// A layer's level over time, in seconds. Without sustain it is struck: it rings out whatever the note's length.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.08f;
};

/// Starts a note some semitones off and eases it onto its pitch.
struct Glide {
    float from = 0;
    float time = 0.1f;
};

/// A wobble of the pitch, in semitones and hertz, that sets in as the note is held.
struct Vibrato {
    float depth = 0;
    float rate = 5.5f;
};

/// Frequency modulation that dies away: the clang of a bell, the twang of a string.
struct Modulation {
    float ratio = 1;
    float index = 0;
    float decay = 1;
};

/// A filter whose cutoff, in hertz, eases from one value to another.
struct FilterSweep {
    FilterType type = FilterType::LowPass;
    float cutoff = 1000;
    float to = 1000;
    float time = 0.2f;
    float resonance = 0.7f;
};

/// One oscillator and all that shapes it.
struct Layer {
    Wave wave = Wave::Sine;
    float ratio = 1;  ///< Frequency as a multiple of the note's.
    float gain = 0;   ///< Decibels.
    float pan = 0;
    Envelope envelope;
    Glide glide;
    Vibrato vibrato;
    Modulation modulation;
    std::optional<FilterSweep> filter;
};

/// The layers that sound together for every note.
using Instrument = std::vector<Layer>;

}  // namespace brindlemar::synth
