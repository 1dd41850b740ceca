#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Box;

/// Sweeps a cursor from side to side of its container, as a hint to swipe.
class TutoSwipe : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

private:
    Handle<Box> m_Container;
    Handle<Box> m_Cursor;
    float m_AnimDuration = 1;
    Curve m_AnimCurve;
    Vec2 m_LeftPosition;
    Vec2 m_RightPosition;
    bool m_GoRight = false;
    float m_Time = 0;
};

}  // namespace brindlemar
