/*
 * Dims the scene while the wheel spins, then brightens it and throws sparkles when it stops.
 * PlaySpin and PlayStop both fade the same darkener through Darken, and each sparkle gets its own
 * Fly routine that also destroys it.
 */
#include "ui/wheel/WheelEffects.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"

namespace brindlemar {
namespace {

constexpr float kSpinDarkness = 0.5f;
constexpr float kDarkenDuration = 0.8f;
constexpr float kBrightenDuration = 0.2f;
constexpr float kSparkleLife = 3;

}  // namespace

void WheelEffects::Describe(Fields& fields) {
    fields("darkener", _darkener);
    fields("glowPrefab", _glowPrefab);
    fields("fxTop", _fxTop);
    fields("sparklePrefab", _sparklePrefab);
    fields("sparklesRoot", _sparklesRoot);
    fields("nbSparklesParticles", _nbSparklesParticles);
    fields("minSparklesSpeed", _minSparklesSpeed);
    fields("maxSparklesSpeed", _maxSparklesSpeed);
}

void WheelEffects::PlaySpin() {
    RunToTheEnd(Darken(kSpinDarkness, kDarkenDuration));
    _glowPrefab.Spawn(_fxTop);
}

void WheelEffects::PlayStop() {
    // Out of sight the lights come straight back up and nothing flies.
    if (!Object().IsActiveInHierarchy()) return _darkener->SetOpacity(0);
    RunToTheEnd(Darken(0, kBrightenDuration));
    for (int i = 0; i < _nbSparklesParticles; ++i) {
        // A random turn of the right-hand direction about the forward axis spreads the sparkles
        // all around within the plane.
        const Vec3 direction = RotateAround(kRight, kForward, Random::Range(0.f, 360.f));
        const float speed = Random::Range(_minSparklesSpeed, _maxSparklesSpeed);
        RunToTheEnd(Fly(_sparklePrefab.Spawn(_sparklesRoot), direction * speed));
    }
}

Routine WheelEffects::Darken(float opacity, float duration) {
    // Starting from the opacity on show avoids a jump when the earlier fade did not reach its
    // goal.
    const float start = _darkener->GetColor().a;
    co_await OverGameTime(duration,
                          [this, start, opacity](float t) { _darkener->SetOpacity(Lerp(start, opacity, t)); });
}

Routine WheelEffects::Fly(Handle<SceneObject> sparkle, Vec3 velocity) {
    // Multiplying by the life turns t into seconds, so at t = 0.5 a speed of 100 has covered 150.
    // Capturing by reference works because the parameters live in this routine's frame until the
    // await is over.
    co_await OverGameTime(kSparkleLife, [&](float t) { sparkle->SetLocalPosition(velocity * (kSparkleLife * t)); });
    sparkle->Destroy();
}

}  // namespace brindlemar
