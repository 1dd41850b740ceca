#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// What a weapon widget does on gaining a level: it swells, glows and sends out a ring, all in real time.
class LevelUpFlare : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    /// Puts the widget at rest; a flare in progress carries on unless its routines are stopped.
    void Rest();

private:
    Routine Pulse();
    Routine ExternGlow();
    Routine OutlineGlow();

    Handle<Image> m_ExternGlow;
    Handle<Image> m_OutlineGlow;
    float m_DefaultScale = 1;
    float m_AnimPulseFactor = 1;
    float m_AnimPulseDuration = 0;
    Curve m_AnimPulseCurve;
    float m_AnimExternGlowAlphaDuration = 0;
    Vec2 m_AnimExternGlowAlphaRange;
    Curve m_AnimExternGlowAlphaCurve;
    float m_AnimOutlineGlowDuration = 0;
    float m_AnimOutlineGlowScaleFactor = 1;
    Curve m_AnimOutlineGlowCurve;
};

}  // namespace brindlemar
