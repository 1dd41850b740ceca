/*
 * Shows three messages in a row, closed one by one with the validation button, while the run
 * stands paused. Enter draws a phase, and OnValidationButton reports it before going on, so the
 * funnel receives 1, 2, 3 in order. The last press calls End, which saves the step and resumes the
 * game.
 */
#include "run/tutorial/TutoStep_Intro.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"
#include "ui/tutorial/TutoView.h"

namespace brindlemar {

void TutoStep_Intro::Describe(Fields& fields) {
    TutoRunStep::Describe(fields);
    fields.Required("welcomeLine", m_WelcomeLine);
    fields.Required("weaponLine", m_WeaponLine);
    fields.Required("weaponMaskSize", m_WeaponMaskSize);
    fields.Required("killLine", m_KillLine);
}

void TutoStep_Intro::Play() {
    TutoRunStep::Play();
    Enter(Phase::Welcome);
}

void TutoStep_Intro::Enter(Phase phase) {
    ClearOverlay();
    m_Phase = phase;
    switch (phase) {
        case Phase::Welcome: return Say(m_WelcomeLine, Stance::EXPLAIN, Await::Validation);
        case Phase::Weapon: {
            const Vec3 slot = BottomGP::Instance()->GetWeaponSlot(0)->Object().Position();
            // The slot's position is in world units and the mask is placed on the screen, so it
            // goes through the main camera.
            Overlay().RegisterMask(Camera::Main()->WorldToScreen(slot), m_WeaponMaskSize,
                                   TutoView::MaskKind::Highlight);
            return Say(m_WeaponLine, Stance::ACTION, Await::Validation);
        }
        // ClearOverlay has removed the weapon's highlight, so this line shows without a mask.
        case Phase::Kill: return Say(m_KillLine, Stance::EXPLAIN, Await::Validation);
    }
}

void TutoStep_Intro::OnValidationButton() {
    switch (m_Phase) {
        case Phase::Welcome: ReportProgress("Welcome_Message_1"); return Enter(Phase::Weapon);
        case Phase::Weapon: ReportProgress("Welcome_Message_2"); return Enter(Phase::Kill);
        case Phase::Kill: ReportProgress("Welcome_Message_3"); return End();
    }
}

}  // namespace brindlemar
