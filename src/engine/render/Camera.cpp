/*
 * Maps the world to design pixels and lets live cameras be looked up by feed. If several share a
 * feed, the first in the live list wins.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/scene/LiveList.h"

namespace brindlemar {

Camera* Camera::Feeding(std::string_view feed) {
    for (Camera* camera : LiveList<Camera>::All()) {
        if (camera->m_Feed == feed) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("halfHeight", m_HalfHeight);
    // `Projection` divides by this.
    fields.Check("halfHeight", m_HalfHeight > 0, "must be above 0");
    fields("anchor", m_Anchor);
    fields("layers", m_Layers);
    fields("hides", m_Hidden);
    fields("background", m_Background);
    fields("feed", m_Feed);
}

void Camera::OnActivate() {
    LiveList<Camera>::Enter(*this);
}

void Camera::OnDeactivate() {
    LiveList<Camera>::Leave(*this);
}

Affine Camera::Projection(Vec2 center) const {
    const float pixelsPerUnit = ViewportFit::kDesignHeight / 2 / m_HalfHeight;
    const Vec3 scale(pixelsPerUnit, pixelsPerUnit, 1);
    // The position is scaled before it is subtracted, so the camera itself lands on `center`.
    // Depth keeps its world units, counted from the camera.
    return Affine::From(Vec3(center, 0) - Object().Position() * scale, {}, scale);
}

Affine Camera::ScreenProjection() const {
    const Vec2 screen = Viewport::Size();
    const float extraHeight = screen.y - ViewportFit::kDesignHeight;
    // With 480 extra pixels, an anchor of 0 leaves the centre where it was and 1 raises it by 480.
    return Projection({screen.x / 2, ViewportFit::kDesignHeight / 2 + extraHeight * m_Anchor});
}

}  // namespace brindlemar
