#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class SpriteRenderer;

/// A short-lived line from one piece that the bullet flow hit to the next.
class GridGPLink : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both ends are in the board's space.
    void Play(Color color, Vec2 from, Vec2 to);

private:
    Routine Fade();

    Handle<SpriteRenderer> m_FromDot;
    Handle<SpriteRenderer> m_ToDot;
    Handle<SpriteRenderer> m_Renderer;
    float m_Duration = 0;
    Curve m_AlphaCurve;
};

}  // namespace brindlemar
