#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;
class Image;
class Label;
class ParticleEmitter;

/// One node of the timeline popup: a silhouette until its age is reached.
class AgeUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked(bool isLocked);
    void SetIcon(Sprite icon);
    void SetTitleText(std::string_view text);
    void PlayReveal();

private:
    Routine Reveal();
    void EnableGlows(bool enabled);
    /// From the locked colours at 0 to the unlocked ones at 1.
    void SetLight(float light);

    Handle<SceneObject> m_ContainerTr;
    Handle<Image> m_Icon;
    Handle<SceneObject> m_IconGlowTr;
    Handle<Label> m_Title;
    Handle<Image> m_Dot;
    Handle<SceneObject> m_DotGlow;
    /// What a locked age's picture is washed to: a flat shape that hides it.
    Color m_LockedIconColor;
    Color m_LockedDotColor;
    Color m_UnlockedDotColor;
    Handle<Animator> m_RevealAnimator;
    Handle<ParticleEmitter> m_RevealFX;
    float m_RevealDuration = 0;
    float m_RevealScaleFactor = 1;
    Curve m_RevealScaleCurve;
    Curve m_RevealGlowScaleCurve;
};

}  // namespace brindlemar
