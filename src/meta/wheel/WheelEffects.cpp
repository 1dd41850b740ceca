/*
 * Dims the screen and adds a glow when a spin starts, then lifts the dimming and throws out
 * sparkles when it stops. Both directions of the dimming go through Darken, which starts from the
 * opacity on show, so a change that comes early does not jump.
 */
#include "meta/wheel/WheelEffects.h"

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
    fields("darkener", m_Darkener);
    fields("glowPrefab", m_GlowPrefab);
    fields("fxTop", m_FxTop);
    fields("sparklePrefab", m_SparklePrefab);
    fields("sparklesRoot", m_SparklesRoot);
    fields("nbSparklesParticles", m_NbSparklesParticles);
    fields("minSparklesSpeed", m_MinSparklesSpeed);
    fields("maxSparklesSpeed", m_MaxSparklesSpeed);
}

void WheelEffects::PlaySpin() {
    Run(Darken(kSpinDarkness, kDarkenDuration));
    m_GlowPrefab.Spawn(m_FxTop);
}

void WheelEffects::PlayStop() {
    Run(Darken(0, kBrightenDuration));
    for (int i = 0; i < m_NbSparklesParticles; ++i) {
        const Vec3 direction = RotateAround(kRight, kForward, Random::Range(0.f, 360.f));
        const float speed = Random::Range(m_MinSparklesSpeed, m_MaxSparklesSpeed);
        RunToTheEnd(Fly(m_SparklePrefab.Spawn(m_SparklesRoot), direction * speed));
    }
}

Routine WheelEffects::Darken(float opacity, float duration) {
    const float start = m_Darkener->GetColor().a;
    co_await OverGameTime(duration,
                          [this, start, opacity](float t) { m_Darkener->SetOpacity(Lerp(start, opacity, t)); });
}

// Both parameters are taken by value and so live in the routine's own frame, which keeps the
// lambda's references good until the await ends. With t from 0 to 1, a speed of 600 puts the
// sparkle 900 units out at half time.
Routine WheelEffects::Fly(Handle<SceneObject> sparkle, Vec3 velocity) {
    co_await OverGameTime(kSparkleLife, [&](float t) { sparkle->SetLocalPosition(velocity * (kSparkleLife * t)); });
    sparkle->Destroy();
}

}  // namespace brindlemar
