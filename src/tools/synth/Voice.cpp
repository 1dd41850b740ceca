/*
 * Synthesises one note by adding up the layers of its instrument. For each frame, AddLayer works
 * out pitch, modulation depth, filter cutoff and level from the time since the note began, and
 * runs the oscillators and the filter with them. Oscillators and filters are created anew for each
 * layer of each note, so notes do not affect one another.
 */
#include "tools/synth/Voice.h"

#include <algorithm>

#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace brindlemar::synth {

namespace {

constexpr float kVibratoOnset = 0.3f;

/// Falls from 1 like a ringing object, but lands on exactly 0 after `duration`, so that nothing ends in a click.
float Fall(float time, float duration) {
    constexpr float kSteepness = 5;
    // Times before the start are clamped to 0 and give a full 1. Level relies on this: the decay
    // waits for the attack to end, and the release for the note's length to pass.
    const float progress = std::clamp(time / duration, 0.0f, 1.0f);
    return progress < 1 ? std::exp(-kSteepness * progress) * (1 - progress * progress) : 0;
}

float Level(const Envelope& envelope, float time, float length) {
    const float rise = std::min(time / envelope.attack, 1.0f);
    const float body = std::lerp(envelope.sustain, 1.0f, Fall(time - envelope.attack, envelope.decay));
    const float release = envelope.sustain > 0 ? Fall(time - length, envelope.release) : 1;
    // The attack follows a smooth S-curve that is flat at both ends: a rise of 0.5 gives 0.25 * 2
    // = 0.5.
    return rise * rise * (3 - 2 * rise) * body * release;
}

// Must agree with Level, which reaches zero at this time. With no sustain, an attack of 0.01 and a
// decay of 0.3 last 0.31 seconds however long the note is.
float Duration(const Envelope& envelope, float length) {
    return envelope.sustain > 0 ? length + envelope.release : envelope.attack + envelope.decay;
}

/// Goes from 0 to 1 over `duration`, slowing as it arrives.
float EaseOut(float time, float duration) {
    // Halfway through, 0.5 remains and the result is already 0.75. Past the end it stays at 1.
    const float remaining = std::max(1 - time / duration, 0.0f);
    return 1 - remaining * remaining;
}

float Frequency(const Layer& layer, int pitch, float time) {
    constexpr int kConcertPitch = 69;
    constexpr float kConcertFrequency = 440;
    const float glide = layer.glide.from * (1 - EaseOut(time, layer.glide.time));
    const float vibrato =
        layer.vibrato.depth * EaseOut(time, kVibratoOnset) * std::sin(kTau * layer.vibrato.rate * time);
    const float semitones = static_cast<float>(pitch - kConcertPitch) + glide + vibrato;
    // Twelve semitones double the frequency: pitch 69 gives 440 and pitch 81 gives 880, before the
    // layer's ratio.
    return kConcertFrequency * layer.ratio * std::exp2(semitones / 12);
}

float Cutoff(const FilterSweep& sweep, float time) {
    // Moves by equal ratios rather than equal steps, as pitch is heard. From 200 to 3200, an eased
    // value of 0.5 gives 200 * 4 = 800. Both ends must be above zero.
    return sweep.cutoff * std::pow(sweep.to / sweep.cutoff, EaseOut(time, sweep.time));
}

void AddLayer(Audio& audio, const Layer& layer, int pitch, float length, std::uint32_t noiseSeed) {
    Oscillator carrier(layer.wave, noiseSeed);
    Oscillator modulator(Wave::Sine, noiseSeed);
    std::optional<Filter> filter;
    if (layer.filter) filter.emplace(layer.filter->type, layer.filter->cutoff, layer.filter->resonance);
    const Frame gains = PanGains(layer.pan) * FromDecibels(layer.gain);

    const std::size_t frames = ToFrames(Duration(layer.envelope, length));
    // Layers may differ in length; the buffer only ever grows, so a short layer does not cut off a
    // longer one.
    audio.resize(std::max(audio.size(), frames));
    for (std::size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float frequency = Frequency(layer, pitch, time);
        // The index is in radians, while the oscillator takes its shift in cycles.
        const float depth = layer.modulation.index / kTau * Fall(time, layer.modulation.decay);
        const float phaseShift = depth > 0 ? depth * modulator.Next(frequency * layer.modulation.ratio) : 0;

        float sample = carrier.Next(frequency, phaseShift);
        if (filter) {
            // Once the sweep is over the filter keeps its last cutoff, which saves setting it
            // again.
            if (time <= layer.filter->time) filter->SetCutoff(Cutoff(*layer.filter, time));
            sample = filter->Process(sample);
        }
        audio[i] += gains * (sample * Level(layer.envelope, time, length));
    }
}

}  // namespace

Audio PlayNote(const Instrument& instrument, int pitch, float length) {
    Audio audio;
    // Leaves room for 255 layers before seeds meet those of the next pitch: pitch 60 starts at
    // 15360 and its layers get 15361, 15362 and so on. The same note thus gets the same noise each
    // time.
    auto noiseSeed = static_cast<std::uint32_t>(pitch) << 8;
    for (const Layer& layer : instrument) AddLayer(audio, layer, pitch, length, ++noiseSeed);
    return audio;
}

}  // namespace brindlemar::synth
