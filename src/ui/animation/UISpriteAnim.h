#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// Flips a screen image through its frames, in real time.
class UISpriteAnim : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    void Play();
    /// The image keeps the frame it is on.
    void Stop() { StopRoutines(); }

private:
    Routine Flip();

    Handle<Image> m_Image;
    bool m_PlayOnEnable = false;
    std::vector<Sprite> m_Frames;
    /// Of one pass through all the frames.
    float m_Duration = 1;
    bool m_Loop = false;
};

}  // namespace brindlemar
