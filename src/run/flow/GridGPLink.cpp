/*
 * Lays a line and its two end dots between two points, then fades them together and destroys the
 * object. Play sets up the geometry and starts Fade, which ends the link, so each link is played
 * once.
 */
#include "run/flow/GridGPLink.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void GridGPLink::Describe(Fields& fields) {
    fields("fromDot", m_FromDot);
    fields("toDot", m_ToDot);
    fields("renderer", m_Renderer);
    fields("duration", m_Duration);
    fields("alphaCurve", m_AlphaCurve);
}

void GridGPLink::Play(Color color, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // The object sits at the midpoint, turned along the line, so the dots need only half the
    // length to either side. From (0, 0) to (6, 8) the length is 10, the centre (3, 4) and the
    // dots are at -5 and 5.
    Object().SetLocalPosition({(from + to) / 2.f, Object().LocalPosition().z});
    Object().SetAngle(AngleOf(to - from));
    m_Renderer->SetColor(color);
    m_Renderer->SetSize({length, m_Renderer->GetSprite().Size().y / kPixelsPerUnit});
    m_FromDot->Object().SetLocalPosition(kRight * (-length / 2));
    m_ToDot->Object().SetLocalPosition(kRight * (length / 2));
    Run(Fade());
}

Routine GridGPLink::Fade() {
    co_await OverGameTime(m_Duration, [this](float t) {
        for (SpriteRenderer* part : {m_Renderer, m_FromDot, m_ToDot}) {
            // Starts from each part's own colour, as Play colours only the line and not the dots.
            part->SetColor(part->GetColor().WithAlpha(m_AlphaCurve.Evaluate01(t)));
        }
    });
    Object().Destroy();
}

}  // namespace brindlemar
