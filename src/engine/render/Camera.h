#pragma once

#include <optional>
#include <string>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace brindlemar {

/// An orthographic view of the world, looking along z from its object's position. It fills the screen, unless it has
/// a `feed`: then it is seen only in the `CameraView` widgets that show that feed.
class Camera : public Component {
public:
    /// The live camera that fills the screen, if there is one.
    static Camera* Main() { return Feeding(""); }
    static Camera* Feeding(std::string_view feed);

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Half the height, in world units, that a 1080x1920 screen shows. A taller screen shows more, at the same width.
    void SetHalfHeight(float halfHeight) { m_HalfHeight = halfHeight; }
    Color Background() const { return m_Background; }
    bool Sees(Layer layer) const { return (!m_Layers || m_Layers->Contains(layer)) && !m_Hidden.Contains(layer); }

    /// From the world to design pixels, with the camera's own position landing on `center`.
    Affine Projection(Vec2 center) const;
    Affine ScreenProjection() const;

    Vec2 WorldToScreen(Vec3 point) const { return ScreenProjection().Point(point); }
    /// The point lies at the camera's own depth.
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenProjection().Inverse().Point({point, 0}); }
    Ray RayThrough(Vec2 screenPoint) const { return {ScreenToWorld(screenPoint), kForward}; }

private:
    float m_HalfHeight = 7.5f;
    /// The height on the screen, from 0 at the bottom to 1 at the top, that stays put when the screen grows taller.
    float m_Anchor = 0.5f;
    std::optional<LayerMask> m_Layers;
    LayerMask m_Hidden;
    Color m_Background{0, 0, 0, 0};
    std::string m_Feed;
};

}  // namespace brindlemar
