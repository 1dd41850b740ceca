#include "ui/animation/PanEffect.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace brindlemar {

void PanEffect::Describe(Fields& fields) {
    fields("renderer", m_Renderer);
    fields("panSpeed", m_PanSpeed);
    fields("panOffset", m_PanOffset);
}

void PanEffect::OnFrame() {
    // The picture wraps, so only the fraction matters, and keeping to it keeps the precision of a long sitting.
    m_PanOffset = glm::fract(m_PanOffset + m_PanSpeed * Time::Delta());
    m_Renderer->SetTextureOffset(m_PanOffset);
}

}  // namespace brindlemar
