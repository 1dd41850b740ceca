/*
 * Scrolls a sprite's texture by an offset worked out from the game time at each draw.
 */
#include "run/flow/BeltTread.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void BeltTread::Describe(Fields& fields) {
    SpriteRenderer::Describe(fields);
    fields("speed", m_Speed);
}

void BeltTread::Draw(Painter& painter) {
    // The fraction keeps the offset from 0 up to 1: 2.25 seconds at speed 1 give 0.75.
    SetTextureOffset({glm::fract(-Time::Now() * m_Speed), 0});
    SpriteRenderer::Draw(painter);
}

}  // namespace brindlemar
