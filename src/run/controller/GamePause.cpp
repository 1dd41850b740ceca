/*
 * Keeps the reasons to pause and derives from them both the time scale and whether the board takes
 * input. Add and Remove reapply both after changing the set, so that neither lags behind it.
 */
#include "run/controller/GamePause.h"

#include "engine/Time.h"
#include "run/board/GridManager.h"
#include "ui/run/PauseView.h"

namespace brindlemar {

void GamePause::Add(Reason reason) {
    // A reason added twice is held once, so a single Remove lifts it.
    m_PauseReasons.insert(reason);
    ApplyTimeScale();
    RestrictBoard();
}

void GamePause::Remove(Reason reason) {
    m_PauseReasons.erase(reason);
    ApplyTimeScale();
    RestrictBoard();
}

void GamePause::SetGameSpeed(float speed) {
    // A speed set during a pause is only stored; it takes effect when the last reason is removed.
    m_GameSpeed = speed;
    ApplyTimeScale();
}

void GamePause::OpenScreen() {
    Add(Reason::GENERAL);
    PauseView::Instance()->Show();
}

void GamePause::CloseScreen() {
    Remove(Reason::GENERAL);
    PauseView::Instance()->Hide();
}

void GamePause::ApplyTimeScale() const {
    Time::SetScale(m_PauseReasons.empty() ? m_GameSpeed : 0);
}

// The tutorial stops the enemies so that the player can use the board in peace.
void GamePause::RestrictBoard() const {
    // A set counts a reason as 0 or 1, so this is true when any reason other than TUTO is present:
    // TUTO alone gives 1 > 1, TUTO with GENERAL gives 2 > 1.
    GridManager::Instance()->SetInputPauseRestriction(m_PauseReasons.size() > m_PauseReasons.count(Reason::TUTO));
}

}  // namespace brindlemar
