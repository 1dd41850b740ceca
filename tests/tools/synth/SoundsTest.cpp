/*
 * Renders the game's sound recipes and measures the resulting audio, so that a bad recipe fails
 * here without anyone listening to it. Two tests walk the whole sounds folder, reading, rendering
 * and measuring each YAML file; a name ending in "Music" marks a tune, which has rules of its own.
 * The other two pin the renderer itself: how a loop wraps round, and that noise is repeatable.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tools/synth/Mastering.h"
#include "tools/synth/Mixer.h"
#include "tools/synth/RecipeReader.h"
#include "tools/synth/Wav.h"

namespace brindlemar::synth {

namespace {

const std::filesystem::path kSounds = Paths::ContentFolder() / "sounds";

float Peak(const Audio& audio) {
    float peak = 0;
    for (const Frame frame : audio) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

/// How far the first frame lies from where the last two were heading.
float KinkAtLoopPoint(const Audio& audio) {
    // Needs at least two frames. If the last two are 0.2 and 0.3 the line leads to 0.4, so a first
    // frame of 0.4 gives 0 and one of 0 gives 0.4, a click.
    const Frame last = audio.back();
    const Frame before = audio[audio.size() - 2];
    return std::max(std::abs(2 * last.left - before.left - audio.front().left),
                    std::abs(2 * last.right - before.right - audio.front().right));
}

TEST(Sounds, EveryRecipeIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    int rendered = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".yaml") continue;
        SCOPED_TRACE(entry.path().filename());
        const Recipe recipe = ReadRecipe(entry.path());
        const Audio audio = Render(recipe);
        ++rendered;

        // Stops here if the audio is too short, before the measurements below index into it.
        ASSERT_GT(audio.size(), ToFrames(0.02));
        // A NaN or infinity in either channel makes the sum non-finite. `Peak` would not show a
        // NaN, because comparisons with one are false.
        EXPECT_TRUE(std::ranges::all_of(audio, [](Frame frame) { return std::isfinite(frame.left + frame.right); }));
        EXPECT_GT(Peak(audio), 0.1f);
        EXPECT_LT(Peak(audio), 0.9f);
        EXPECT_LT(KinkAtLoopPoint(audio), 0.01f);
        // A tune with no loop counts as 0 and fails too.
        if (entry.path().stem().string().ends_with("Music")) {
            EXPECT_GE(recipe.loop.value_or(0), 30);
        }
    }
    // Without this, a folder with no recipes would pass.
    EXPECT_GT(rendered, 0);
}

TEST(Sounds, EffectsKeepWithinSixDecibelsOfOneAnotherAndSoDoTheTunes) {
    // A tap and an explosion need not match, but none may leap out of the mix or vanish under it.
    constexpr float kMostApart = 6;
    std::map<bool, std::map<std::string, float>> levels;  // keyed by whether it is music
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string key = entry.path().stem().string();
        // In decibels a doubling of amplitude is about 6, so the limit allows from half to twice
        // the median of the group.
        levels[key.ends_with("Music")][key] = 20 * std::log10(LoudestMoment(Render(ReadRecipe(entry.path()))));
    }
    for (const auto& [isMusic, group] : levels) {
        std::vector<float> sorted;
        for (const auto& [key, level] : group) sorted.push_back(level);
        std::ranges::sort(sorted);
        const std::size_t half = sorted.size() / 2;
        // The median is hardly moved by one outlier, so the odd sound is the one that fails. An
        // even count takes the mean of the middle two.
        const float median = sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
        for (const auto& [key, level] : group) EXPECT_NEAR(level, median, kMostApart) << key;
    }
    // Both effects and tunes must have been found.
    EXPECT_EQ(levels.size(), 2);
}

TEST(Sounds, ANoteRingingPastTheEndOfALoopCarriesOnInTuneAtItsStart) {
    Layer tone;
    tone.envelope.sustain = 1;
    // The note lasts from 0.7 s to 1.3 s in a loop of 1 s, so its last 0.3 s must sound at the
    // start.
    const Track track{.instrument = {tone}, .notes = {{.start = 0.7, .length = 0.6, .pitch = 69}}};
    const Audio audio = Render({.tracks = {track}, .loudness = -12, .room = 0.5f, .loop = 1.0});

    ASSERT_EQ(audio.size(), ToFrames(1));
    EXPECT_LT(KinkAtLoopPoint(audio), 0.002f);
    int cycles = 0;
    // Counts upward zero crossings in the first 0.25 s, which lies within the wrapped part. Pitch
    // 69 is A at 440 Hz, hence 110 cycles, give or take the one cut at an edge.
    for (std::size_t i = 0; i < ToFrames(0.25); ++i) cycles += audio[i].left < 0 && audio[i + 1].left >= 0;
    EXPECT_NEAR(cycles, 440 / 4, 1);
}

TEST(Sounds, NoiseRendersToTheSameBytesEveryTime) {
    const Recipe recipe = ReadRecipe(kSounds / "Whoosh_1.yaml");
    // Compared inside EXPECT_TRUE so that a failure does not print the encoded bytes.
    EXPECT_TRUE(EncodeWav(Render(recipe)) == EncodeWav(Render(recipe)));
}

}  // namespace

}  // namespace brindlemar::synth
