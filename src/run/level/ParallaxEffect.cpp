/*
 * Sets the layer's x each late frame to a starting x plus a share of the camera's x, and shifts
 * that start by a whole jump once the camera is more than half a jump past it.
 */
#include "run/level/ParallaxEffect.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "run/level/MainCamera.h"

namespace brindlemar {

void ParallaxEffect::Describe(Fields& fields) {
    fields("renderer", m_Renderer);
    fields("amountOfParallax", m_AmountOfParallax);
    fields("repeatFactor", m_RepeatFactor);
}

void ParallaxEffect::OnStart() {
    m_Camera = &MainCamera::Instance()->Object();
    m_StartingPos = Object().Position().x;
    m_SpriteLength = m_Renderer->Width();
}

void ParallaxEffect::OnLateFrame() {
    const float cameraX = m_Camera->Position().x;
    Vec3 position = Object().Position();
    position.x = cameraX * m_AmountOfParallax + m_StartingPos;
    Object().SetPosition(position);

    // With a share of 0.5, a jump of 20 and a start of 0, camera x 22 gives 11, past 10, so the
    // start becomes 20.
    const float passedBy = cameraX * (1 - m_AmountOfParallax);
    const float jump = m_RepeatFactor * m_SpriteLength;
    if (passedBy > m_StartingPos + jump / 2) {
        m_StartingPos += jump;
    } else if (passedBy < m_StartingPos - jump / 2) {
        m_StartingPos -= jump;
    }
}

}  // namespace brindlemar
