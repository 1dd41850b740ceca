/*
 * Places the camera each late frame from the hero's x, a fixed offset and the current shake. The
 * shake routine writes only m_ShakeOffset, and OnLateFrame applies it, so the two never compete
 * over the object's position. The board is spawned as a child and travels along without code of
 * its own.
 */
#include "run/level/MainCamera.h"

#include <numbers>

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "run/GameManager.h"

namespace brindlemar {

void MainCamera::Describe(Fields& fields) {
    fields("camera", m_Camera);
    fields("orthoSize", m_OrthoSize);
    fields("bottomGP", m_BottomGP);
    fields("bottomGPLocalPos", m_BottomGPLocalPos);
    fields("topXOffset", m_TopXOffset);
    fields("shakeFrequency", m_ShakeFrequency);
    // The shake loop advances by this value, so at 0 it would never end.
    fields.Check("shakeFrequency", m_ShakeFrequency > 0, "must be above 0");
    fields("shakeIntensityCurve", m_ShakeIntensityCurve);
}

void MainCamera::OnWake() {
    SceneObject* board = m_BottomGP.Spawn(&Object());
    m_Camera->SetHalfHeight(m_OrthoSize);
    board->SetLocalPosition(m_BottomGPLocalPos);
}

// Late, because a camera that moved before the hero did would make the hero tremble on screen.
void MainCamera::OnLateFrame() {
    const float x = GameManager::Instance()->GetCharacterXPos() + m_TopXOffset;
    const Vec3 position = Vec3(x, 0, Object().Position().z) + m_ShakeOffset;
    if (position != Object().Position()) Object().SetPosition(position);
}

void MainCamera::Shake(float duration, float intensity) {
    StopRoutines();
    Run(ShakeRoutine(duration, intensity));
}

Routine MainCamera::ShakeRoutine(float duration, float intensity) {
    for (float elapsed = 0; elapsed < duration; elapsed += m_ShakeFrequency) {
        const float calm = m_ShakeIntensityCurve.Evaluate01(elapsed / duration);
        const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
        // The curve gives the calm, not the strength: at intensity 2 and a curve value of 0.25 the
        // offset is 1.5 long, in a random direction.
        m_ShakeOffset = Vec3(std::cos(angle), std::sin(angle), 0) * intensity * (1 - calm);
        co_await GameSeconds(m_ShakeFrequency);
    }
    m_ShakeOffset = {};
}

}  // namespace brindlemar
