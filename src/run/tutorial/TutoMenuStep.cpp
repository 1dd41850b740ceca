/*
 * Reads where the guiding hand starts and how it is turned, then builds a menu phase from a button
 * mask, a hand and a spoken line.
 */
#include "run/tutorial/TutoMenuStep.h"

#include "engine/Viewport.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Box.h"
#include "ui/tutorial/TutoHandUI.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoMenuStep::Describe(Fields& fields) {
    TutoStep::Describe(fields);
    fields("handFromPosPercent", m_HandFromPosPercent);
    fields("handAngle", m_HandAngle);
}

void TutoMenuStep::LeadTo(const SceneObject& button, Vec2 maskSize, const TutoLine& line, Stance stance) {
    Overlay().RegisterMask(*button.Get<Box>(), maskSize, TutoView::MaskKind::Button);
    // The start scales with the screen: fractions (0.5, 0.25) on 1000 by 2000 give (500, 500).
    const Vec3 from{m_HandFromPosPercent * Viewport::Size(), 0};
    TutoHandUI& hand = Overlay().RegisterHand();
    if (m_HandAngle) hand.Object().SetAngle(*m_HandAngle);
    hand.Play(from, button, TutoHandUI::Space::Screen, TutoHandUI::Repeat::Restart);
    // Comes last, since Say turns the mask container on only if a mask is already registered.
    Say(line, stance, Await::MaskTap);
}

}  // namespace brindlemar
