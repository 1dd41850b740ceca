#include "tools/synth/Mixer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/synth/Mastering.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voice.h"

namespace brindlemar::synth {

namespace {

/// The two sums that tracks play into: what is heard directly and what is sent to the room.
struct Buses {
    Audio direct;
    Audio room;

    void Extend(std::size_t frames) {
        direct.resize(std::max(direct.size(), frames));
        room.resize(direct.size());
    }
};

void AddTrack(Buses& buses, const Track& track) {
    // Music keeps returning to the same few notes, so each pitch and length is synthesised only once.
    std::map<std::pair<int, std::size_t>, Audio> played;
    const Frame gains = PanGains(track.pan) * FromDecibels(track.gain);

    for (const Note& note : track.notes) {
        Audio& sound = played[{note.pitch, ToFrames(note.length)}];
        if (sound.empty()) sound = PlayNote(track.instrument, note.pitch, static_cast<float>(note.length));

        const std::size_t start = ToFrames(note.start);
        buses.Extend(start + sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const Frame frame = sound[i] * gains * note.velocity;
            buses.direct[start + i] += frame;
            buses.room[start + i] += frame * track.reverb;
        }
    }
}

Audio Mix(const Recipe& recipe) {
    Buses buses;
    for (const Track& track : recipe.tracks) AddTrack(buses, track);
    buses.Extend(buses.direct.size() + ToFrames(recipe.room));

    Reverb reverb(recipe.room);
    for (std::size_t i = 0; i < buses.direct.size(); ++i) buses.direct[i] += reverb.Process(buses.room[i]);
    return std::move(buses.direct);
}

}  // namespace

Audio Render(const Recipe& recipe) {
    Audio audio = Mix(recipe);
    RemoveRumble(audio);
    if (recipe.loop) WrapIntoLoop(audio, ToFrames(*recipe.loop));
    SetLoudness(audio, recipe.loudness);
    if (!recipe.loop) TrimTail(audio);
    return audio;
}

}  // namespace brindlemar::synth
