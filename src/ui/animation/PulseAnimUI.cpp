/*
 * Moves a target's scale between 1 and m_ScaleFactor by a curve, along one of two paths. Play()
 * either starts the Pulse() routine or, with m_ExeOnUpdate set, raises a flag that lets OnFrame()
 * work from the clock. Both paths pose through Pose(), and Stop() ends either one and puts the
 * scale back to 1.
 */
#include "ui/animation/PulseAnimUI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void PulseAnimUI::Describe(Fields& fields) {
    fields("playOnEnable", m_PlayOnEnable);
    fields("loop", m_Loop);
    fields("exeOnUpdate", m_ExeOnUpdate);
    fields.Optional("targetTr", m_TargetTr);
    fields("scaleFactor", m_ScaleFactor);
    fields("duration", m_Duration);
    fields.Check("duration", m_Duration > 0, "must be above zero");
    fields("curve", m_Curve);
}

void PulseAnimUI::OnActivate() {
    if (m_PlayOnEnable) Play();
}

void PulseAnimUI::OnFrame() {
    if (!m_IsPlaying) return;
    // With a duration of 2, a clock reading of 7.5 gives 1.5 / 2 = 0.75, whenever Play() was
    // called.
    Pose(std::fmod(Time::RealNow(), m_Duration) / m_Duration);
    if (m_Loop) return;
    m_Time += Time::RealDelta();
    m_IsPlaying = m_Time < m_Duration;
}

void PulseAnimUI::Play() {
    if (m_ExeOnUpdate) {
        m_IsPlaying = true;
        m_Time = 0;
    } else {
        // A second Play() replaces the running pulse, so two routines never write the same scale.
        StopRoutines();
        m_Pulse = Run(Pulse());
    }
}

void PulseAnimUI::Stop() {
    m_IsPlaying = false;
    StopRoutines();
    Target().SetLocalScale(1);
}

Routine PulseAnimUI::Pulse() {
    do {
        co_await OverRealTime(m_Duration, [this](float t) { Pose(t); });
    } while (m_Loop);
    Target().SetLocalScale(1);
}

void PulseAnimUI::Pose(float t) const {
    Target().SetLocalScale(Lerp(1.f, m_ScaleFactor, m_Curve.Evaluate01(t)));
}

}  // namespace brindlemar
