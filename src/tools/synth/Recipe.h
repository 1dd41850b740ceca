#pragma once

#include <optional>
#include <vector>

#include "tools/synth/Instrument.h"

namespace brindlemar::synth {

/// One note of a track, timed in seconds.
struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;  ///< MIDI number: 60 is middle C.
    float velocity = 1;
};

/// An instrument, what it plays and where it sits in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 0;  ///< Decibels.
    float pan = 0;
    float reverb = 0;  ///< Share sent to the room.
};

/// Everything needed to render one effect or piece of music.
struct Recipe {
    std::vector<Track> tracks;
    float loudness = 0;          ///< Of the loudest moment, in decibels below full scale.
    float room = 0;              ///< Seconds the reverb takes to die away.
    std::optional<double> loop;  ///< Seconds after which the sound repeats.
};

}  // namespace brindlemar::synth
