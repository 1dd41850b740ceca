/*
 * Animates a level gain with three routines that run side by side: the widget's scale, the opacity
 * of the outer glow, and an outline that grows while it fades. Each has its own duration and
 * curve, and ends by resetting its scale or hiding its image.
 */
#include "ui/weapons/LevelUpFlare.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void LevelUpFlare::Describe(Fields& fields) {
    fields("externGlow", m_ExternGlow);
    fields("outlineGlow", m_OutlineGlow);
    fields("defaultScale", m_DefaultScale);
    fields("animPulseFactor", m_AnimPulseFactor);
    fields("animPulseDuration", m_AnimPulseDuration);
    fields("animPulseCurve", m_AnimPulseCurve);
    fields("animExternGlowAlphaDuration", m_AnimExternGlowAlphaDuration);
    fields("animExternGlowAlphaRange", m_AnimExternGlowAlphaRange);
    fields("animExternGlowAlphaCurve", m_AnimExternGlowAlphaCurve);
    fields("animOutlineGlowDuration", m_AnimOutlineGlowDuration);
    fields("animOutlineGlowScaleFactor", m_AnimOutlineGlowScaleFactor);
    fields("animOutlineGlowCurve", m_AnimOutlineGlowCurve);
}

void LevelUpFlare::Play() {
    // Levels can follow one another faster than a flare lasts.
    StopRoutines();
    // A routine that was stopped midway never reached its closing line, but its successor drives
    // the same properties and closes them itself, so nothing is left over from the flare that was
    // cut off.
    Run(Pulse());
    Run(ExternGlow());
    Run(OutlineGlow());
}

void LevelUpFlare::Rest() {
    Object().SetLocalScale(m_DefaultScale);
    m_ExternGlow->Object().SetActive(false);
    m_OutlineGlow->Object().SetActive(false);
}

Routine LevelUpFlare::Pulse() {
    co_await OverRealTime(m_AnimPulseDuration, [this](float t) {
        // Scaling starts from m_DefaultScale and not from the current scale, so flares that
        // interrupt each other do not add up. With a factor of 1.2, a curve value of 0.5 gives 1.1
        // times the default.
        Object().SetLocalScale(m_DefaultScale * Lerp(1.f, m_AnimPulseFactor, Clamp01(m_AnimPulseCurve.Evaluate(t))));
    });
    // The curve need not end at 0, so the resting scale is set outright.
    Object().SetLocalScale(m_DefaultScale);
}

Routine LevelUpFlare::ExternGlow() {
    m_ExternGlow->Object().SetActive(true);
    co_await OverRealTime(m_AnimExternGlowAlphaDuration, [this](float t) {
        const Vec2 range = m_AnimExternGlowAlphaRange;
        // Clamping the curve keeps the opacity between the two ends of the range: from 0.2 to 0.8,
        // a curve value of 0.5 gives 0.5.
        m_ExternGlow->SetOpacity(Lerp(range.x, range.y, Clamp01(m_AnimExternGlowAlphaCurve.Evaluate(t))));
    });
    m_ExternGlow->Object().SetActive(false);
}

Routine LevelUpFlare::OutlineGlow() {
    m_OutlineGlow->Object().SetActive(true);
    co_await OverRealTime(m_AnimOutlineGlowDuration, [this](float t) {
        // One value drives both effects, so the ring is faintest when it is widest. At a spread of
        // 0.25 with a scale factor of 2, the opacity is 0.75 and the scale 1.25.
        const float spread = Clamp01(m_AnimOutlineGlowCurve.Evaluate(t));
        m_OutlineGlow->SetOpacity(1 - spread);
        m_OutlineGlow->Object().SetLocalScale(Lerp(1.f, m_AnimOutlineGlowScaleFactor, spread));
    });
    m_OutlineGlow->Object().SetActive(false);
}

}  // namespace brindlemar
