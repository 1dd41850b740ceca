/*
 * Answers the hero's death with a timed offer while the game is paused, or with the failure phase
 * once the revives are used up. A granted revive, a refusal and a withdrawal all end the offer
 * through Close, which stops the countdown and lifts the pause. m_IsOpen lets only the first of
 * them take effect.
 */
#include "run/controller/ReviveOffer.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/remote/FeatureRecords.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "ui/run/ReviveView.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {

void ReviveOffer::Describe(Fields& fields) {
    fields("reviveDuration", m_ReviveDuration);
    fields("reviveInvulDuration", m_ReviveInvulDuration);
}

void ReviveOffer::OnWake() {
    RVButton& button = ReviveView::Instance()->GetRVButton();
    button.SetRVName("Revive");
    Listen(button.onRVAsked, this, &ReviveOffer::OnReviveRVAsked);
    Listen(button.onRVSuccess, this, &ReviveOffer::OnReviveRVGranted);
}

void ReviveOffer::OnHeroDied() {
    if (m_IsWithdrawn) return;
    // Counts revives granted, not offers made. With a maximum of 1, a hero revived once goes
    // straight to the failure phase on the next death.
    if (m_ReviveCount < RemoteClasses::ReviveConditions::GetConfig().maxReviveCountByRun) {
        Run(CountDown());
    } else {
        FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    }
}

Routine ReviveOffer::CountDown() {
    m_IsOpen = true;
    m_IsRevivePaused = false;
    GameManager::Instance()->PauseGame(GameManager::PauseReason::REVIVE);
    const Handle<ReviveView> view = ReviveView::Instance();
    view->Show();
    for (float t = 0; t < 1;) {
        // The game is paused, so the countdown runs in real time. It stands still once the button
        // has been asked for, so that the offer does not run out meanwhile.
        if (!m_IsRevivePaused) t = Advance(t, m_ReviveDuration, TimeBase::Real);
        // Rounding up keeps the text above 0 until the end: halfway through 5 seconds, 2.5 is
        // shown as 3.
        view->SetTimerText(std::to_string(CeilToInt(m_ReviveDuration * (1 - t))));
        view->SetFill(t);
        co_await NextFrame();
    }
    // Close stops this routine too, so no step should follow this one.
    Decline();
}

void ReviveOffer::OnReviveRVGranted() {
    // A grant that comes after the offer has closed changes nothing, so a level already given up
    // is not taken back.
    if (!m_IsOpen) return;
    ++m_ReviveCount;
    Close();
    GameManager::Instance()->GetCharacter()->Revive(m_ReviveInvulDuration, 1);
}

void ReviveOffer::Decline() {
    if (!m_IsOpen) return;
    Close();
    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
}

void ReviveOffer::Withdraw() {
    // Once this is set, a later death neither opens an offer nor changes the phase. Withdraw
    // itself leaves the phase alone, unlike Decline.
    m_IsWithdrawn = true;
    if (m_IsOpen) Close();
}

void ReviveOffer::Close() {
    m_IsOpen = false;
    StopRoutines();
    GameManager::Instance()->ResumeGame(GameManager::PauseReason::REVIVE);
    ReviveView::Instance()->Hide();
}

}  // namespace brindlemar
