#pragma once

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "foundation/SingletonMB.h"

namespace brindlemar {

class Camera;

/// Follows the hero along the lane and carries the board with it, so that the board stays put on screen.
class MainCamera : public SingletonMB<MainCamera> {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnLateFrame() override;

    Camera& GetCamera() const { return *m_Camera; }
    /// Replaces a shake in progress.
    void Shake(float duration, float intensity);

private:
    Routine ShakeRoutine(float duration, float intensity);

    Handle<Camera> m_Camera;
    float m_OrthoSize = 0;
    Template<SceneObject> m_BottomGP;
    Vec3 m_BottomGPLocalPos;
    float m_TopXOffset = 0;
    float m_ShakeFrequency = 0;
    Curve m_ShakeIntensityCurve;
    Vec3 m_ShakeOffset;
};

}  // namespace brindlemar
