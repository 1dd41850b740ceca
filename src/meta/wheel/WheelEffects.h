#pragma once

#include "engine/content/Template.h"

namespace brindlemar {

class Image;

/// The show around a spin: the lights go down while the wheel turns, and sparkles fly when it stops.
class WheelEffects : public Component {
public:
    void Describe(Fields& fields) override;

    void PlaySpin();
    void PlayStop();

private:
    Routine Darken(float opacity, float duration);
    Routine Fly(Handle<SceneObject> sparkle, Vec3 velocity);

    Handle<Image> m_Darkener;
    Template<SceneObject> m_GlowPrefab;
    Handle<SceneObject> m_FxTop;
    Template<SceneObject> m_SparklePrefab;
    Handle<SceneObject> m_SparklesRoot;
    int m_NbSparklesParticles = 30;
    float m_MinSparklesSpeed = 600;
    float m_MaxSparklesSpeed = 1000;
};

}  // namespace brindlemar
