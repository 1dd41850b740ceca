/*
 * Writes small YAML recipes to a file and reads them back through `ReadRecipe`, since the reader
 * takes a path and names it in its errors. One test compares the parsed notes with times and
 * pitches worked out by hand. The other feeds in one mistake at a time and checks where the error
 * says it is.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tools/synth/RecipeError.h"
#include "tools/synth/RecipeReader.h"

namespace brindlemar::synth {

namespace {

class RecipeReaderTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(m_File); }

    Recipe Read(const std::string& text) const {
        // The temporary stream truncates what an earlier call wrote, and closes the file before it
        // is read.
        std::ofstream(m_File) << text;
        return ReadRecipe(m_File);
    }

    // The process id keeps test processes that run side by side from sharing a file.
    const std::string m_File = testing::TempDir() + "recipe-" + std::to_string(getpid()) + ".yaml";
};

TEST_F(RecipeReaderTest, PlacesChordsTiesAndSwungNotesInTime) {
    const Recipe recipe = Read(
        "{tempo: 120, swing: 0.1, tracks: [{layers: [{wave: sine}], at: 4, repeat: 2, hold: 1, transpose: 12,"
        " notes: 'C4+Eb4 - | . F#3?'}]}");
    // At tempo 120 a beat lasts 0.5 s, so `at: 4` starts the track at 2 s. The tied chord fills
    // two steps of 0.25 s. F#3 is on the fourth step, 2.75 s, which swing delays by 0.1 beat to
    // 2.8 s, and it still ends at 3 s. The repeat follows 1 s later. Transposing by 12 turns C4
    // from 60 into 72.
    const Note expected[] = {{2, 0.5, 72, 1}, {2, 0.5, 75, 1}, {2.8, 0.2, 66, 0.5f},
                             {3, 0.5, 72, 1}, {3, 0.5, 75, 1}, {3.8, 0.2, 66, 0.5f}};

    const std::vector<Note>& notes = recipe.tracks.at(0).notes;
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(notes[i].start, expected[i].start, 1e-6);
        EXPECT_NEAR(notes[i].length, expected[i].length, 1e-6);
        EXPECT_EQ(notes[i].pitch, expected[i].pitch);
        EXPECT_EQ(notes[i].velocity, expected[i].velocity);
    }
}

TEST_F(RecipeReaderTest, NamesTheFileLineAndFieldOfAMistake) {
    const std::string track = "tracks:\n- layers: [{wave: sine}]\n";
    const std::pair<std::string, std::string> mistakes[] = {
        {"tempo: 90\n", ":1: tracks: expected a list"},
        {"tempo: 90\nloudnes: -12\n", ":2: loudnes: unknown field"},
        {"tracks:\n- instrument: Kazoo\n", ":2: instrument: there is no"},
        {"tracks:\n- layers:\n  - wave: sin\n", ":3: wave: expected one of: sine"},
        {track + "  notes: C4\n  pan: 2\n", ":4: pan: expected a number from -1"},
        {track + "  notes: C4 H4\n", ":3: notes: 'H4' is not a note"},
        {track + "  notes: C4 . -\n", ":3: notes: '-' has no note"},
        {track + "  notes: C4 D4 | E4\n", ":3: notes: bar 2 is not 2 steps long"},
    };
    for (const auto& [text, message] : mistakes) {
        try {
            Read(text);
            // Reached only if the reader threw nothing.
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const RecipeError& error) {
            // Just the start is compared, which pins the file, line and field but leaves the rest
            // of the wording free.
            EXPECT_TRUE(std::string(error.what()).starts_with(m_File + message)) << error.what();
        }
    }
}

}  // namespace

}  // namespace brindlemar::synth
