/*
 * Steps a renderer through a list of sprites. OnFrame() asks for the next index once the current
 * sprite has been up for longer than m_FrameDuration, and ShowFrame() restarts that wait.
 */
#include "ui/animation/SpriteAnim.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/SpriteRenderer.h"

namespace brindlemar {

void SpriteAnim::Describe(Fields& fields) {
    fields("spriteRenderer", m_SpriteRenderer);
    fields("frameDuration", m_FrameDuration);
    fields("sprites", m_Sprites);
    // OnFrame() takes a remainder by the count and activation shows sprite 0, so both rely on a
    // list that is not empty.
    fields.Check("sprites", !m_Sprites.empty(), "needs a sprite");
}

void SpriteAnim::OnFrame() {
    if (Time::Now() - m_LastTime > m_FrameDuration) ShowFrame((m_FrameIndex + 1) % Count(m_Sprites));
}

void SpriteAnim::ShowFrame(int index) {
    m_LastTime = Time::Now();
    m_FrameIndex = index;
    m_SpriteRenderer->SetSprite(m_Sprites[index]);
}

}  // namespace brindlemar
