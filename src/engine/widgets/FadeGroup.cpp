/*
 * Reads a group's authored state and hands its opacity to the painter; the two flags are only
 * stored, for others to ask about.
 */
#include "engine/widgets/FadeGroup.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"

namespace brindlemar {

void FadeGroup::Describe(Fields& fields) {
    fields("opacity", m_Opacity);
    fields("interactable", m_IsInteractable);
    fields("blocksPointer", m_BlocksPointer);
}

void FadeGroup::Wrap(Painter& painter) {
    painter.Fade(m_Opacity);
}

void FadeGroup::SetOpacity(float opacity) {
    m_Opacity = Clamp01(opacity);
}

}  // namespace brindlemar
