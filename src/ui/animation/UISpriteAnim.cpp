/*
 * Flips an image through its frames in a routine, which Play() restarts from the first frame after
 * stopping the one before.
 */
#include "ui/animation/UISpriteAnim.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void UISpriteAnim::Describe(Fields& fields) {
    fields("image", m_Image);
    fields("playOnEnable", m_PlayOnEnable);
    fields("frames", m_Frames);
    fields("duration", m_Duration);
    fields("loop", m_Loop);
}

void UISpriteAnim::OnActivate() {
    if (m_PlayOnEnable) Play();
}

void UISpriteAnim::Play() {
    Stop();
    // Without frames a looping Flip() would spin forever, as it would never reach its co_await.
    if (!m_Frames.empty()) Run(Flip());
}

Routine UISpriteAnim::Flip() {
    do {
        for (const Sprite& frame : m_Frames) {
            m_Image->SetSprite(frame);
            // The duration is shared out evenly: 1 second over 4 frames holds each for 0.25.
            co_await RealSeconds(m_Duration / static_cast<float>(m_Frames.size()));
        }
    } while (m_Loop);
}

}  // namespace brindlemar
