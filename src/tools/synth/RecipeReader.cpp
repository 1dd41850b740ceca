/*
 * Builds a Recipe from a file, turning musical time into seconds on the way. ReadRecipe reads the
 * tempo and swing into a Pulse first, because the loop and the notes of each track are timed with
 * it. For each track, FindInstrument supplies the sound and ReadNotes expands the written phrase
 * into timed notes.
 */
#include "tools/synth/RecipeReader.h"

#include <cmath>

#include "tools/synth/Fields.h"
#include "tools/synth/InstrumentReader.h"
#include "tools/synth/Notation.h"

namespace brindlemar::synth {

namespace {

/// At this tempo a beat lasts a second, which is how effects are timed.
constexpr float kDefaultTempo = 60;

/// Turns beats into seconds, delaying the off-beats by the swing.
struct Pulse {
    double secondsPerBeat;
    double swing;

    double ToSeconds(double beats) const {
        // Zero on a beat and 1 halfway between two. At 120 beats per minute and a swing of 0.2,
        // beat 1.5 moves from 0.75 to 0.85 seconds while beat 2 stays at 1. The swing is read with
        // a limit of 0.25, which keeps later beats later in seconds too.
        const double nearnessToOffBeat = 2 * std::abs(beats - std::round(beats));
        return (beats + swing * nearnessToOffBeat) * secondsPerBeat;
    }
};

Instrument FindInstrument(const Fields& track, const std::filesystem::path& folder) {
    // Equal answers mean that both keys are present or neither is, and exactly one is wanted.
    if (track.Has("layers") == track.Has("instrument")) track.Fail("instrument", "expected either this or layers");
    if (track.Has("layers")) return ReadInstrument(track);

    const std::filesystem::path file = folder / (track.Text("instrument") + ".yaml");
    if (!std::filesystem::exists(file)) track.Fail("instrument", "there is no " + file.string());
    const Fields instrument = Fields::Load(file);
    instrument.Allow({"layers"});
    return ReadInstrument(instrument);
}

Phrase ReadPhrase(const Fields& track) {
    try {
        return ParsePhrase(track.Text("notes"));
    } catch (const std::invalid_argument& error) {
        // Main catches only RecipeError, so the parser's exception is passed on as a failure of
        // this field. Fail must not return, as there is no phrase to give back.
        track.Fail("notes", error.what());
    }
}

std::vector<Note> ReadNotes(const Fields& track, Pulse pulse) {
    const Phrase phrase = ReadPhrase(track);
    const double step = track.Number("step", {0.001f, 64}, 0.5f);
    const double hold = track.Number("hold", {0.05f, 2}, 0.9f);
    // The cast drops any fraction, so 2.7 plays the phrase twice.
    const int repeats = static_cast<int>(track.Number("repeat", {1, 256}, 1));
    const int transpose = static_cast<int>(track.Number("transpose", {-48, 48}, 0));

    std::vector<Note> notes;
    for (const float entry : track.Numbers("at", {0, 1024}, 0)) {
        for (int pass = 0; pass < repeats; ++pass) {
            for (const WrittenNote& written : phrase.notes) {
                // With an entry at beat 4, a phrase of 8 steps and half a beat per step, step 3 of
                // the second pass falls on 4 + (8 + 3) * 0.5 = 9.5.
                const double beat = entry + (pass * phrase.steps + written.step) * step;
                const double start = pulse.ToSeconds(beat);
                // Both ends go through the pulse, so swing changes lengths as well as starts. At
                // 60 beats per minute and a swing of 0.2, the first half of a beat lasts 0.7
                // seconds and the second 0.3, before the hold scales them. A hold above 1 makes a
                // note overlap what follows.
                const double end = pulse.ToSeconds(beat + written.steps * step);
                notes.push_back({start, (end - start) * hold, written.pitch + transpose, written.velocity});
            }
        }
    }
    return notes;
}

Track ReadTrack(const Fields& track, Pulse pulse, const std::filesystem::path& instrumentFolder) {
    track.Allow(
        {"instrument", "layers", "notes", "step", "hold", "at", "repeat", "transpose", "gain", "pan", "reverb"});
    return {
        .instrument = FindInstrument(track, instrumentFolder),
        .notes = ReadNotes(track, pulse),
        .gain = track.Number("gain", kGainRange, 0),
        .pan = track.Number("pan", kPanRange, 0),
        .reverb = track.Number("reverb", {0, 1}, 0),
    };
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& file) {
    const Fields fields = Fields::Load(file);
    fields.Allow({"loudness", "room", "tempo", "swing", "loop", "tracks"});
    const Pulse pulse{
        .secondsPerBeat = 60.0 / fields.Number("tempo", {30, 300}, kDefaultTempo),
        .swing = fields.Number("swing", {0, 0.25f}, 0),
    };

    Recipe recipe;
    recipe.loudness = fields.Number("loudness", {-40, -6}, -16);
    recipe.room = fields.Number("room", {0.1f, 6}, 0.6f);
    // Given in beats and converted like the notes, so that the loop point stays on their grid.
    // Left empty, it makes Render trim the tail instead.
    if (fields.Has("loop")) recipe.loop = pulse.ToSeconds(fields.Number("loop", {0.25f, 1024}, 0));
    for (const Fields& track : fields.Children("tracks")) {
        recipe.tracks.push_back(ReadTrack(track, pulse, file.parent_path() / "instruments"));
    }
    return recipe;
}

}  // namespace brindlemar::synth
