#pragma once

#include <string>
#include <vector>

namespace brindlemar::synth {

/// A note on a phrase's grid of equal steps.
struct WrittenNote {
    int step = 0;
    int steps = 1;
    int pitch = 0;
    float velocity = 1;
};

/// A run of written notes and the number of steps it fills, rests included.
struct Phrase {
    std::vector<WrittenNote> notes;
    int steps = 0;
};

/// Reads one word per step: a pitch ("F#4", "Bb2"), a chord ("C4+E4+G4"), a drum hit ("x"), a rest (".") or a tie
/// ("-"). A trailing "!" accents and "?" softens. Bars, parted by "|", must be equally long.
/// Throws std::invalid_argument.
Phrase ParsePhrase(const std::string& text);

}  // namespace brindlemar::synth
