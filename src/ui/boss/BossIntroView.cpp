/*
 * Runs a boss splash as a set of parallel routines. Show() resets the hit effect and starts
 * Play(), which launches the title, the sunshaft, the hit effect and the left sword side by side
 * and waits only for the right sword and a hold before it hides the view. OnFrame() turns the
 * sunshaft on its own, for as long as that object is active.
 */
#include "ui/boss/BossIntroView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {
namespace {

// In game seconds, counted from the end of the right sword's swing.
constexpr float kHoldDuration = 2;
/// How long before the left sword lands the sunshaft appears.
constexpr float kSunshaftLead = 0.1f;

/// Ends at exactly 1, wherever the curve does.
float Eased(const Curve& curve, float t) {
    // If a curve gave 0.9 at its end, a scale going from 0 to 2 would otherwise stop at 1.8.
    return t < 1 ? curve.Evaluate01(t) : 1;
}

/// From the first scale of `range` to the second.
Routine Grow(Handle<SceneObject> object, float duration, Vec2 range, const Curve& curve) {
    // The curve is captured by reference and read on every step, so it has to outlive the routine;
    // callers pass members of the view. The handle and the range are copied.
    return OverGameTime(duration,
                        [=, &curve](float t) { object->SetLocalScale(Lerp(range.x, range.y, Eased(curve, t))); });
}

}  // namespace

void BossIntroView::SwordAnim::Describe(Fields& fields) {
    fields("duration", m_Duration);
    fields("fromPos", m_FromPos);
    fields("toPos", m_ToPos);
    fields("posCurve", m_PosCurve);
    fields("fromAngle", m_FromAngle);
    fields("toAngle", m_ToAngle);
    fields("rotCurve", m_RotCurve);
    fields("fromScale", m_FromScale);
    fields("toScale", m_ToScale);
    fields("scaleCurve", m_ScaleCurve);
}

Routine BossIntroView::SwordAnim::Swing(Handle<SceneObject> sword) const {
    // The lambda reads the settings through `this`, so the SwordAnim must stay in place until the
    // swing is over.
    return OverGameTime(m_Duration, [this, sword](float t) {
        // Only x is animated; y is held at 0 throughout. Position, angle and scale share one
        // duration but each follows its own curve.
        sword->SetLocalPosition({Lerp(m_FromPos, m_ToPos, Eased(m_PosCurve, t)), 0});
        sword->SetAngle(Lerp(m_FromAngle, m_ToAngle, Eased(m_RotCurve, t)));
        sword->SetLocalScale(Lerp(m_FromScale, m_ToScale, Eased(m_ScaleCurve, t)));
    });
}

void BossIntroView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("titleTr", m_TitleTr);
    fields("leftSwordTr", m_LeftSwordTr);
    fields("rightSwordTr", m_RightSwordTr);
    fields("sunshaftTr", m_SunshaftTr);
    // May be left out of the content, hence the checks before each use.
    fields.Optional("hitEffect", m_HitEffect);
    fields("prewarmHitDuration", m_PrewarmHitDuration);
    fields("leftSwordAnim", m_LeftSwordAnim);
    fields("rightSwordAnim", m_RightSwordAnim);
    fields("titleScaleDuration", m_TitleScaleDuration);
    fields("titleScaleRange", m_TitleScaleRange);
    fields("titleScaleCurve", m_TitleScaleCurve);
    fields("sunshaftScaleDuration", m_SunshaftScaleDuration);
    fields("sunshaftScaleRange", m_SunshaftScaleRange);
    fields("sunshaftScaleCurve", m_SunshaftScaleCurve);
    fields("sunshaftRotSpeed", m_SunshaftRotSpeed);
}

void BossIntroView::Show() {
    View::Show();
    // Nothing switches the effect off after a run, so it is put out here to appear afresh on the
    // next one.
    if (m_HitEffect) m_HitEffect->SetActive(false);
    Run(Play());
}

Routine BossIntroView::Play() {
    // Has to come before PlaySunshaft() starts its wait, or a sunshaft left over from an earlier
    // run would be visible from the start.
    m_SunshaftTr->SetActive(false);
    Run(Grow(m_TitleTr, m_TitleScaleDuration, m_TitleScaleRange, m_TitleScaleCurve));
    Run(PlaySunshaft());
    Run(PlayHitEffect());
    Run(m_LeftSwordAnim.Swing(m_LeftSwordTr));
    // The right sword alone sets the length of the splash: a swing of 0.5 and the hold of 2 hide
    // the view after 2.5 game seconds. Longer settings elsewhere do not delay that.
    co_await m_RightSwordAnim.Swing(m_RightSwordTr);
    co_await GameSeconds(kHoldDuration);
    Hide();
}

Routine BossIntroView::PlaySunshaft() {
    co_await RealSeconds(m_LeftSwordAnim.m_Duration - kSunshaftLead);
    m_SunshaftTr->SetActive(true);
    co_await Grow(m_SunshaftTr, m_SunshaftScaleDuration, m_SunshaftScaleRange, m_SunshaftScaleCurve);
}

Routine BossIntroView::PlayHitEffect() {
    co_await RealSeconds(m_LeftSwordAnim.m_Duration - m_PrewarmHitDuration);
    if (m_HitEffect) m_HitEffect->SetActive(true);
}

void BossIntroView::OnFrame() {
    if (!m_SunshaftTr->IsActive()) return;
    // Scaling by the frame's real time keeps the turning rate independent of the frame rate and of
    // the game's speed.
    m_SunshaftTr->SetAngle(m_SunshaftTr->Angle() + m_SunshaftRotSpeed * Time::RealDelta());
}

}  // namespace brindlemar
