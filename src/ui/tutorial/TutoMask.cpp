/*
 * Drives one spotlight, whose box is that of its button, so the lit area and the area that takes
 * taps are the same. Taps are handed to the TutoView instance, which raises its event for the
 * tutorial.
 */
#include "ui/tutorial/TutoMask.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoMask::Describe(Fields& fields) {
    fields("images", m_Images);
    fields("button", m_Button);
    fields("tapHint", m_TapHint);
    fields.Handler("OnButtonTap", this, &TutoMask::OnButtonTap);
}

void TutoMask::OnLateFrame() {
    // Overrides the position given to Place while the target exists, but not the size. If the
    // target goes away, the mask stays where it is.
    if (m_Target) GetBox().SetAnchoredPosition(m_Target->WorldCenter());
}

Box& TutoMask::GetBox() const {
    return m_Button->GetBox();
}

void TutoMask::Place(Vec2 position, Vec2 size) {
    GetBox().SetSize(size);
    GetBox().SetAnchoredPosition(position);
}

void TutoMask::SetTarget(const Box& target) {
    m_Target = &target;
}

void TutoMask::EnableButton(bool enable) {
    // The images must let the pointer through when the mask only highlights, or they would take it
    // from the widget beneath.
    for (Image* image : m_Images) image->SetTakesPointer(enable);
    m_Button->SetInteractable(enable);
    m_TapHint->SetActive(enable);
}

bool TutoMask::IsButton() const {
    return m_Button->IsInteractable();
}

void TutoMask::OnButtonTap() {
    TutoView::Instance()->OnMaskButton();
}

}  // namespace brindlemar
