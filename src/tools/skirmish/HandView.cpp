/*
 * Keeps a hand image at the pointer and changes its sprite as the pointer is pressed and released.
 */
#include "tools/skirmish/HandView.h"

#include "engine/Input.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void HandView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("handTr", m_HandTr);
    fields("hand", m_Hand);
    fields("handHoldSprite", m_HandHoldSprite);
    fields("handReleaseSprite", m_HandReleaseSprite);
}

void HandView::OnFrame() {
    // These are two separate tests, so when a press and a release fall in one frame, the hand ends
    // up released.
    if (Input::WasPointerPressed()) m_Hand->SetSprite(m_HandHoldSprite);
    if (Input::WasPointerReleased()) m_Hand->SetSprite(m_HandReleaseSprite);
}

void HandView::OnLateFrame() {
    m_HandTr->MoveToScreenPoint(Input::PointerPosition());
}

}  // namespace brindlemar
