#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class SpriteRenderer;

/// Scrolls the picture of a sprite within its own outline, in game time.
class PanEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Handle<SpriteRenderer> m_Renderer;
    /// In sizes of the picture a second.
    Vec2 m_PanSpeed;
    Vec2 m_PanOffset;
};

}  // namespace brindlemar
