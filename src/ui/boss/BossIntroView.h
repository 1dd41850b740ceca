#pragma once

#include "engine/math/Curve.h"
#include "foundation/View.h"

namespace brindlemar {

/// The splash that announces a boss: a title grows in, two swords clash in a flash before a turning sunshaft, and the
/// view hides itself again. The fight does not wait for it.
class BossIntroView : public View<BossIntroView> {
public:
    struct SwordAnim {
        float m_Duration = 0;
        Vec2 m_FromPos{0};
        Vec2 m_ToPos{0};
        Curve m_PosCurve;
        float m_FromAngle = 0;
        float m_ToAngle = 0;
        Curve m_RotCurve;
        float m_FromScale = 1;
        float m_ToScale = 1;
        Curve m_ScaleCurve;

        void Describe(Fields& fields);
        Routine Swing(Handle<SceneObject> sword) const;
    };

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void Show() override;

private:
    Routine Play();
    Routine PlaySunshaft();
    Routine PlayHitEffect();

    Handle<SceneObject> m_TitleTr;
    Handle<SceneObject> m_LeftSwordTr;
    Handle<SceneObject> m_RightSwordTr;
    Handle<SceneObject> m_SunshaftTr;
    Handle<SceneObject> m_HitEffect;
    /// How long before the left sword lands the hit effect appears.
    float m_PrewarmHitDuration = 0;
    SwordAnim m_LeftSwordAnim;
    SwordAnim m_RightSwordAnim;
    float m_TitleScaleDuration = 0;
    Vec2 m_TitleScaleRange{1};
    Curve m_TitleScaleCurve;
    float m_SunshaftScaleDuration = 0;
    Vec2 m_SunshaftScaleRange{1};
    Curve m_SunshaftScaleCurve;
    float m_SunshaftRotSpeed = 0;
};

}  // namespace brindlemar
