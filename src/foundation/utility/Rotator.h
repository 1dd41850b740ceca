#pragma once

#include "engine/Time.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Keeps its object turning.
class Rotator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    /// In degrees a second about x, y and z.
    Vec3 m_RotationSpeed;
    /// Real for the ornaments of screens, which are also seen while the game is paused.
    TimeBase m_Clock = TimeBase::Game;
};

}  // namespace brindlemar
