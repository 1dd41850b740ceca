/*
 * Fills the structs of an instrument from a tree of named fields, one Read overload per struct.
 * Each overload first names the keys it allows, then reads them within a range, mostly passing the
 * member's present value as fallback. The overload for a layer calls the others for its child
 * sections, and ReadInstrument runs it once per entry of "layers".
 */
#include "tools/synth/InstrumentReader.h"

namespace brindlemar::synth {

namespace {

// The lower bound is above zero because Voice.cpp divides by the attack, decay, release, glide and
// sweep times.
constexpr Range kSeconds{0.0005f, 20};
constexpr Range kRatio{0.01f, 64};
constexpr Range kCutoff{20, 18000};

void Read(const Fields& fields, Envelope& envelope) {
    fields.Allow({"attack", "decay", "sustain", "release"});
    envelope.attack = fields.Number("attack", kSeconds, envelope.attack);
    envelope.decay = fields.Number("decay", kSeconds, envelope.decay);
    // Zero is more than a quiet sustain: Voice.cpp then ignores the note's length and the release,
    // and the sound ends after attack and decay.
    envelope.sustain = fields.Number("sustain", {0, 1}, envelope.sustain);
    envelope.release = fields.Number("release", kSeconds, envelope.release);
}

void Read(const Fields& fields, Glide& glide) {
    fields.Allow({"from", "time"});
    // In semitones relative to the written pitch: -12 starts an octave below and glides up.
    glide.from = fields.Number("from", {-60, 60}, glide.from);
    glide.time = fields.Number("time", kSeconds, glide.time);
}

void Read(const Fields& fields, Vibrato& vibrato) {
    fields.Allow({"depth", "rate"});
    vibrato.depth = fields.Number("depth", {0, 24}, vibrato.depth);
    vibrato.rate = fields.Number("rate", {0.1f, 100}, vibrato.rate);
}

void Read(const Fields& fields, Modulation& modulation) {
    fields.Allow({"ratio", "index", "decay"});
    modulation.ratio = fields.Number("ratio", kRatio, modulation.ratio);
    modulation.index = fields.Number("index", {0, 20}, modulation.index);
    modulation.decay = fields.Number("decay", kSeconds, modulation.decay);
}

void Read(const Fields& fields, FilterSweep& filter) {
    using enum FilterType;
    fields.Allow({"pass", "cutoff", "to", "time", "resonance"});
    filter.type = fields.Choice<FilterType>("pass", {{"low", LowPass}, {"band", BandPass}, {"high", HighPass}});
    filter.cutoff = fields.Number("cutoff", kCutoff, filter.cutoff);
    // Falls back to the cutoff read just above, so that line must come first. With a cutoff of 800
    // and no "to", the sweep runs from 800 to 800 and the filter stands still.
    filter.to = fields.Number("to", kCutoff, filter.cutoff);
    filter.time = fields.Number("time", kSeconds, filter.time);
    filter.resonance = fields.Number("resonance", {0.3f, 30}, filter.resonance);
}

void Read(const Fields& fields, Layer& layer) {
    using enum Wave;
    fields.Allow({"wave", "ratio", "gain", "pan", "envelope", "glide", "vibrato", "fm", "filter"});
    layer.wave = fields.Choice<Wave>(
        "wave", {{"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}});
    layer.ratio = fields.Number("ratio", kRatio, layer.ratio);
    layer.gain = fields.Number("gain", kGainRange, layer.gain);
    layer.pan = fields.Number("pan", kPanRange, layer.pan);
    Read(fields.Child("envelope"), layer.envelope);
    Read(fields.Child("glide"), layer.glide);
    Read(fields.Child("vibrato"), layer.vibrato);
    Read(fields.Child("fm"), layer.modulation);
    // The filter is optional: without the key it stays empty and the voice skips filtering.
    if (fields.Has("filter")) Read(fields.Child("filter"), layer.filter.emplace());
}

}  // namespace

Instrument ReadInstrument(const Fields& owner) {
    Instrument instrument;
    // Keeps the layers in order, since PlayNote derives each layer's noise seed from its position.
    for (const Fields& layer : owner.Children("layers")) Read(layer, instrument.emplace_back());
    return instrument;
}

}  // namespace brindlemar::synth
