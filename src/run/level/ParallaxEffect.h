#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class SpriteRenderer;

/// A background layer that follows a share of the camera's movement, and jumps by whole repeats to stay in view.
class ParallaxEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    Handle<SpriteRenderer> m_Renderer;
    /// 0 stays in the world, 1 moves with the camera.
    float m_AmountOfParallax = 0;
    /// The length of one jump, in widths of the renderer.
    float m_RepeatFactor = 1;
    Handle<SceneObject> m_Camera;
    float m_StartingPos = 0;
    float m_SpriteLength = 0;
};

}  // namespace brindlemar
