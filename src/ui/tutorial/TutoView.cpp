/*
 * Carries out what the tutorial's steps ask of the overlay: it shows the guide's text, spawns
 * masks and hands, and keeps lists of both so they can be cleared. The mask container's visibility
 * depends on two flags, the caller's wish and the hold, and it shows only when the first is set
 * and the second is not. Taps on masks and on the validation button leave as events.
 */
#include "ui/tutorial/TutoView.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoMask.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

void TutoView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("inputFilter", m_InputFilter);
    fields("tutoTextContainer", m_TutoTextContainer);
    fields("tutoTextAnimator", m_TutoTextAnimator);
    fields("tutoText", m_TutoText);
    fields("tutoTextMargin", m_TutoTextMargin);
    fields("validationButtonRoom", m_ValidationButtonRoom);
    fields("maskContainer", m_MaskContainer);
    fields("maskPrefab", m_MaskPrefab);
    fields("maskClearance", m_MaskClearance);
    fields("validationButton", m_ValidationButton);
    fields("tutoHandPrefab", m_TutoHandPrefab);
    fields("characterImage", m_CharacterImage);
    fields("characterSprites", m_CharacterSprites);
    // SetTutoText uses the stance as an index into this list without a check of its own, so the
    // sizes have to agree and the sprites must follow the enum's order.
    fields.Check("characterSprites", m_CharacterSprites.size() == kEnumNames<TutoCharacterStance>.size(),
                 "needs one for each stance");
    fields.Handler("OnValidationButton", this, &TutoView::OnValidationButton);
}

void TutoView::OnWake() {
    View::OnWake();
    EnableMaskContainer(false);
    EnableValidationButton(false);
}

void TutoView::EnableMaskContainer(bool enable) {
    m_IsMaskContainerEnabled = enable;
    // While held back, only the wish is recorded; HoldBack applies it on release.
    m_MaskContainer->SetActive(enable && !m_IsHeldBack);
}

void TutoView::HoldBack(bool hold) {
    // Repeating the current state does nothing, so the guide's animation does not start over.
    if (std::exchange(m_IsHeldBack, hold) == hold) return;
    m_MaskContainer->SetActive(m_IsMaskContainerEnabled && !hold);
    m_TutoTextContainer->Object().SetActive(!hold);
    // The container was inactive during the hold, so the animation is played now that the words
    // come into view.
    if (!hold) m_TutoTextAnimator->Play("Speak");
}

void TutoView::EnableValidationButton(bool enable) {
    m_ValidationButton->SetActive(enable);
    // Starts from the configured margin each time, so repeated calls do not add the room twice.
    Insets margin = m_TutoTextMargin;
    if (enable) margin.bottom += m_ValidationButtonRoom;
    m_TutoText->GetBox().SetMargin(margin);
}

void TutoView::SetTutoText(const TutoLine& line, TutoCharacterStance stance) {
    m_TutoText->SetText(line.GetLocalizedText());
    m_CharacterImage->SetSprite(m_CharacterSprites[static_cast<int>(stance)]);
    m_TutoTextContainer->SetHeight(line.m_YSize);
    // Only the height on screen belongs to the line; x is kept from the layout.
    m_TutoTextContainer->SetAnchoredPosition({m_TutoTextContainer->AnchoredPosition().x, line.m_YPos});
    m_TutoTextAnimator->Play("Speak");
}

TutoMask& TutoView::RegisterMask(Vec2 position, Vec2 size, MaskKind kind) {
    TutoMask& mask = *m_Masks.emplace_back(m_MaskPrefab.Spawn(m_MaskContainer));
    mask.EnableButton(kind == MaskKind::Button);
    mask.Place(position, size);
    // Moves the new mask in front of its siblings in order, so the latest registered comes first
    // in the container.
    mask.Object().SetSiblingIndex(0);
    return mask;
}

void TutoView::RegisterMask(const Box& target, Vec2 size, MaskKind kind) {
    // Placing it at once matters because the mask itself does not follow the target until its next
    // late frame.
    RegisterMask(target.WorldCenter(), size, kind).SetTarget(target);
}

// Shrinks evenly from both ends, so the middle stays put. For an area from y 0 to 100 and another
// from 80 to 120, the reach is 80 - 50 = 30; with a clearance of 10 the half height becomes 20 and
// the result runs from 30 to 70. A distant neighbour gives a reach beyond the half height, and min
// keeps the area as it was.
Bounds TutoView::KeptClearOf(Bounds area, const Bounds& other) const {
    const bool isSideBySide = area.max.x <= other.min.x || other.max.x <= area.min.x;
    if (isSideBySide) return area;
    const float middle = area.Center().y;
    const float reach = other.Center().y < middle ? middle - other.max.y : other.min.y - middle;
    const float halfHeight = std::min(area.Size().y / 2, reach - m_MaskClearance);
    if (halfHeight <= 0) return area;  // it stands on the other: nothing short of hiding it would clear that
    return {{area.min.x, middle - halfHeight}, {area.max.x, middle + halfHeight}};
}

void TutoView::ClearMasks() {
    ClearEntries(m_Masks);
}

TutoHandUI& TutoView::RegisterHand() {
    // Spawned under the view itself and not the mask container, so hiding the masks does not hide
    // the hands.
    return *m_TutoHands.emplace_back(m_TutoHandPrefab.Spawn(&Object()));
}

void TutoView::ClearHands() {
    ClearEntries(m_TutoHands);
}

}  // namespace brindlemar
