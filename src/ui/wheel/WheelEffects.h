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

    Handle<Image> _darkener;
    Template<SceneObject> _glowPrefab;
    Handle<SceneObject> _fxTop;
    Template<SceneObject> _sparklePrefab;
    Handle<SceneObject> _sparklesRoot;
    int _nbSparklesParticles = 30;
    float _minSparklesSpeed = 600;
    float _maxSparklesSpeed = 1000;
};

}  // namespace brindlemar
