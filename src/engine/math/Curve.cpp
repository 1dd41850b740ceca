/*
 * Builds curves from keys or a preset name and evaluates them as cubic Hermite pieces. The keys
 * must be in ascending time, as the search for a piece relies on it.
 */
#include "engine/math/Curve.h"

#include "engine/math/Numbers.h"

namespace brindlemar {

Curve Curve::Smooth(std::vector<Key> keys) {
    for (int i = 0; i < Count(keys); ++i) {
        const Key& before = ClampedAt(keys, i - 1);
        const Key& after = ClampedAt(keys, i + 1);
        // The slope is zero at the first and last key and at peaks, dips and plateaus, so the
        // curve does not swing past them. Values 0, 1, 4 at times 0, 1, 2 give the middle key a
        // slope of 4 / 2 = 2.
        const bool isPassingThrough = (keys[i].value - before.value) * (after.value - keys[i].value) > 0;
        const float slope = isPassingThrough ? (after.value - before.value) / (after.time - before.time) : 0;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    return Curve(std::move(keys));
}

std::optional<Curve> Curve::Named(std::string_view name) {
    if (name == "linear") return Curve();
    if (name == "easeIn") return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    if (name == "easeOut") return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    if (name == "easeInOut") return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    if (name == "overshoot") return Curve({{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}});
    if (name == "arc") return Curve({{0, 0, 4, 4}, {1, 0, -4, -4}});
    if (name == "pulse") return Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    return std::nullopt;
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` below is above zero even when two keys
    // share a time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return m_Keys.front().value;
    if (next == m_Keys.end()) return m_Keys.back().value;

    const Key& left = *(next - 1);
    const Key& right = *next;
    const float span = right.time - left.time;
    const float t = (time - left.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, so `span` scales them to the piece's 0 to 1 range.
    return (2 * t3 - 3 * t2 + 1) * left.value + (t3 - 2 * t2 + t) * span * left.outTangent +
           (3 * t2 - 2 * t3) * right.value + (t3 - t2) * span * right.inTangent;
}

float Curve::Evaluate01(float time) const {
    return Clamp01(Evaluate(time));
}

}  // namespace brindlemar
