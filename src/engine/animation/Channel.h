#pragma once

#include <variant>

#include "engine/math/Curve.h"

namespace brindlemar {

class Fields;
struct FieldSource;

/// One animated number, over a state's time from 0 to 1. It is authored as a constant, as keys that it flows through
/// (`[0: 0, 0.4: 12, 1: 0]`), or as a sine wave (`{wave: 5, cycles: 2}`).
class Channel {
public:
    explicit Channel(float rest) : m_Shape(rest) {}

    float At(float time) const;

    friend void ReadField(const FieldSource& source, Channel& channel);

private:
    struct Wave {
        float amplitude = 0;
        float around = 0;
        float cycles = 1;
        /// In cycles; a negative phase lags.
        float phase = 0;

        void Describe(Fields& fields);
    };

    std::variant<float, Curve, Wave> m_Shape;
};

}  // namespace brindlemar
