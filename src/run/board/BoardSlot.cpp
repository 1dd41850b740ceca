/*
 * Marks a slot by enlarging and recolouring it, then restores scale 1 and the colour that OnWake
 * stored, so waking must come before the first Highlight.
 */
#include "run/board/BoardSlot.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace brindlemar {
namespace {

constexpr float kHighlightScale = 1.15f;
constexpr Color kHighlightColor{0, 1, 1, 1};

}  // namespace

void BoardSlot::Describe(Fields& fields) {
    fields("renderer", m_Renderer);
}

void BoardSlot::OnWake() {
    m_BaseColor = m_Renderer->GetColor();
}

void BoardSlot::Highlight(bool highlight) {
    Object().SetLocalScale(highlight ? kHighlightScale : 1);
    m_Renderer->SetColor(highlight ? kHighlightColor : m_BaseColor);
}

}  // namespace brindlemar
