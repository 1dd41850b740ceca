#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class SpriteRenderer;

/// Loops a sprite in the world through its frames, in game time.
class SpriteAnim : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override { ShowFrame(0); }
    void OnFrame() override;

private:
    void ShowFrame(int index);

    Handle<SpriteRenderer> m_SpriteRenderer;
    float m_FrameDuration = 0;
    std::vector<Sprite> m_Sprites;
    float m_LastTime = 0;
    int m_FrameIndex = 0;
};

}  // namespace brindlemar
