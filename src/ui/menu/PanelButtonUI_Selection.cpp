/*
 * Animates a tab between its unselected and selected shape. Select starts a timed routine that
 * feeds SetLook a value from 0 to 1, or from 1 to 0. SetLook applies height, icon and border at
 * once but only stores the width share, which OnFrame turns into a width.
 */
#include "ui/menu/PanelButtonUI_Selection.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void PanelButtonUI_Selection::Describe(Fields& fields) {
    fields("buttonContainerTr", m_ButtonContainerTr);
    fields("buttonCount", m_ButtonCount);
    // OnWake divides by the count less one, so a single tab would divide by zero.
    fields.Check("buttonCount", m_ButtonCount >= 2, "a bar has at least two tabs");
    fields("buttonImage", m_ButtonImage);
    fields("buttonSpacing", m_ButtonSpacing);
    fields("iconTr", m_IconTr);
    fields("selectionIconScale", m_SelectionIconScale);
    fields("selectionIconY", m_SelectionIconY);
    fields("selectionWidthPercent", m_SelectionWidthPercent);
    fields("selectionHeight", m_SelectionHeight);
    fields("selectionDuration", m_SelectionDuration);
    fields("selectionCurve", m_SelectionCurve);
    fields("unselectedPixelMult", m_UnselectedPixelMult);
    fields("selectedPixelMult", m_SelectedPixelMult);
}

void PanelButtonUI_Selection::OnWake() {
    m_ButtonTr = m_ButtonImage->Object().Get<Box>();
    // With 5 tabs and a selected share of 0.28, each other tab gets 0.72 / 4 = 0.18.
    m_DefaultWidthPercent = (1 - m_SelectionWidthPercent) / static_cast<float>(m_ButtonCount - 1);
    SetLook(0);
}

void PanelButtonUI_Selection::OnFrame() {
    // Recomputed each frame, so the width follows the container's size: 1000 wide, share 0.18 and
    // spacing 10 give 170.
    m_ButtonTr->SetWidth(m_ButtonContainerTr->Size().x * m_CurrentWidthPercent - m_ButtonSpacing);
}

void PanelButtonUI_Selection::Select(bool selected) {
    // Ends a tween still under way, which would otherwise keep calling SetLook against the new
    // one.
    StopRoutines();
    Run(OverRealTime(m_SelectionDuration, [this, selected](float t) { SetLook(selected ? t : 1 - t); }));
}

void PanelButtonUI_Selection::SetLook(float t) {
    const float blend = m_SelectionCurve.Evaluate01(t);
    const auto between = [blend](Vec2 pair) { return Lerp(pair.x, pair.y, blend); };

    // Inverted because a higher multiplier means a thinner border: 2 gives a scale of 0.5.
    m_ButtonImage->SetBorderScale(1 / between({m_UnselectedPixelMult, m_SelectedPixelMult}));
    m_CurrentWidthPercent = between({m_DefaultWidthPercent, m_SelectionWidthPercent});
    m_ButtonTr->SetHeight(between(m_SelectionHeight));
    m_IconTr->SetAnchoredPosition({m_IconTr->AnchoredPosition().x, between(m_SelectionIconY)});
    m_IconTr->Object().SetLocalScale(between(m_SelectionIconScale));
}

}  // namespace brindlemar
