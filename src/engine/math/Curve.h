#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brindlemar {

/// A piecewise cubic Hermite curve through keys in time order. Outside them it holds the end values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : m_Keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    /// Ignores the tangents given and flows through the keys, coming to rest at both ends and at every peak.
    static Curve Smooth(std::vector<Key> keys);

    /// The usual shapes over [0, 1]. Rising to 1: linear, easeIn, easeOut, easeInOut, overshoot. Back to 0: arc, pulse.
    static std::optional<Curve> Named(std::string_view name);

    float Evaluate(float time) const;
    /// The value kept within [0, 1], ready to blend with.
    float Evaluate01(float time) const;

private:
    std::vector<Key> m_Keys;
};

}  // namespace brindlemar
