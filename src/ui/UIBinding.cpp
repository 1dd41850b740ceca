#include "ui/UIBinding.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "run/FSMManager.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyView.h"
#include "ui/menu/PreparationView.h"
#include "ui/quests/DailyQuestPopup.h"
#include "ui/run/EndLevelView.h"
#include "ui/run/ProgressionView.h"
#include "ui/wheel/WheelOfFortunePopup.h"

namespace brindlemar {
namespace {

/// The popup queue does not wait for the quests or the wheel, so either may still be open when a run is resumed.
void HideMenu() {
    PreparationView::Instance()->Hide();
    DailyQuestPopup::Instance()->Hide();
    WheelOfFortunePopup::Instance()->Hide();
}

void HideScreenOf(GamePhase phase) {
    switch (phase) {
        case GamePhase::PREPARATION: return HideMenu();
        case GamePhase::GAME: return ProgressionView::Instance()->Hide();
        case GamePhase::SUCCESS:
        case GamePhase::FAILURE: return EndLevelView::Instance()->Hide();
    }
}

/// These two stay up, whatever the phase, until the scene is loaded again.
void ShowWallet() {
    CurrencyView::Instance()->Show();
    BonusFeedbacksView::Instance()->Show();
}

void ShowScreensOf(GamePhase phase) {
    switch (phase) {
        case GamePhase::PREPARATION: PreparationView::Instance()->Show(); return ShowWallet();
        case GamePhase::GAME: ProgressionView::Instance()->Show(); return ShowWallet();
        case GamePhase::SUCCESS:
        case GamePhase::FAILURE: return EndLevelView::Instance()->Show();
    }
}

void OnGamePhaseChanged(GamePhase previous, GamePhase next) {
    HideScreenOf(previous);
    ShowScreensOf(next);
}

}  // namespace

void UIBinding::Describe(Fields& fields) {
    fields("mainUITransform", m_MainUITransform);
}

void UIBinding::OnWake() {
    Listen(FSMManager::onGamePhaseChanged, &OnGamePhaseChanged);
}

}  // namespace brindlemar
