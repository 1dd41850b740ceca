/*
 * Reads one animated number from authored data and works out its value at a given moment. The kind
 * of value written picks the shape: a list gives keys, a map a wave, and anything else a constant.
 * `At` then asks whichever shape the channel holds.
 */
#include "engine/animation/Channel.h"

#include <charconv>
#include <numbers>

#include "engine/content/Fields.h"

namespace brindlemar {
namespace {

Curve::Key ReadKey(const FieldSource& item) {
    if (!item.value->IsMap() || item.value->entries.size() != 1) item.Fail("keys are written as time: value");
    const auto& [time, value] = item.value->entries.front();
    Curve::Key key;
    const char* const end = time.data() + time.size();
    if (std::from_chars(time.data(), end, key.time).ptr != end) item.Fail("a key's time must be a number");
    ReadField({value, item.field}, key.value);
    return key;
}

Curve ReadKeys(const FieldSource& source) {
    std::vector<Curve::Key> keys;
    for (const FieldSource& item : source.Items()) {
        const Curve::Key key = ReadKey(item);
        // Equal times are refused as well as falling ones. The first key need not be at 0, nor the
        // last at 1.
        if (key.time < 0 || key.time > 1 || (!keys.empty() && key.time <= keys.back().time)) {
            item.Fail("key times must rise from 0 to 1");
        }
        keys.push_back(key);
    }
    return Curve::Smooth(std::move(keys));
}

}  // namespace

void Channel::Wave::Describe(Fields& fields) {
    fields.Required("wave", amplitude);
    fields("around", around);
    fields("cycles", cycles);
    fields("phase", phase);
}

float Channel::At(float time) const {
    if (const Curve* keys = std::get_if<Curve>(&m_Shape)) return keys->Evaluate(time);
    if (const Wave* wave = std::get_if<Wave>(&m_Shape)) {
        // With 2 cycles and no phase, time 0.125 gives a quarter turn, the wave's peak.
        const float turns = wave->cycles * time + wave->phase;
        return wave->around + wave->amplitude * std::sin(2 * std::numbers::pi_v<float> * turns);
    }
    return std::get<float>(m_Shape);
}

void ReadField(const FieldSource& source, Channel& channel) {
    if (source.value->IsList()) {
        channel.m_Shape = ReadKeys(source);
    } else if (source.value->IsMap()) {
        // Read before the shape is replaced: a channel resting at 1 and authored as `{wave: 0.2}`
        // swings between 0.8 and 1.2.
        Channel::Wave wave{.around = channel.At(0)};
        ReadField(source, wave);
        channel.m_Shape = wave;
    } else {
        ReadField(source, channel.m_Shape.emplace<float>());
    }
}

}  // namespace brindlemar
