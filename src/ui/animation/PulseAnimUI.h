#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Swells a widget and lets it settle, once or over and over, in real time.
class PulseAnimUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying || m_Pulse.IsRunning(); }

private:
    Routine Pulse();
    void Pose(float t) const;
    SceneObject& Target() const { return m_TargetTr ? *m_TargetTr : Object(); }

    bool m_PlayOnEnable = false;
    bool m_Loop = false;
    /// Follows the clock rather than its own start, so that all such pulses keep one beat.
    bool m_ExeOnUpdate = false;
    /// Its own object when left out.
    Handle<SceneObject> m_TargetTr;
    float m_ScaleFactor = 1;
    float m_Duration = 1;
    Curve m_Curve;
    bool m_IsPlaying = false;
    float m_Time = 0;
    RoutineHandle m_Pulse;
};

}  // namespace brindlemar
