#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// The sign at a piece's free exit. It pulses, in real time, while the piece in hand could continue from there.
class GridGPBlockConnector : public Component {
public:
    void Describe(Fields& fields) override;

    void EnablePulse(bool enable);

private:
    Routine Pulse();

    Vec3 m_BaseScale{1};
    float m_PulseDuration = 1;
    float m_PulseFactor = 1;
    Curve m_PulseCurve;
};

}  // namespace brindlemar
