#include "ui/save/SaveTroubleWatch.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "run/FSMManager.h"
#include "ui/currency/CurrencyView.h"
#include "ui/menu/PreparationView.h"
#include "ui/save/SaveTroubleView.h"

namespace brindlemar {
namespace {

/// Lowers a screen's top edge, and all that hangs from it.
void MoveTopDown(Component* screen, float distance) {
    if (screen) screen->Object().Get<Box>()->SetMargin({.top = distance});
}

}  // namespace

void SaveTroubleWatch::Describe(Fields& fields) {
    fields("banner", m_Banner);
    fields("menuAt", m_MenuAt);
    fields("runAt", m_RunAt);
    fields("menuRoom", m_MenuRoom);
}

void SaveTroubleWatch::OnFrame() {
    const bool isFailing = Device::Store().IsFailing();
    // A scene without phases, such as the one that boots the game, has only the menu's top bar to keep clear of.
    const Handle<FSMManager> phases = FSMManager::Instance();
    Place(phases && phases->CurrentPhase() != GamePhase::PREPARATION, isFailing);

    if (isFailing == m_Banner->IsVisible()) return;
    if (isFailing) {
        m_Banner->Show();
    } else {
        m_Banner->Hide();
    }
}

void SaveTroubleWatch::Place(bool inRun, bool isFailing) {
    // Every tab of the menu is full to its top bar, so there the banner goes above the bar and pushes the menu down.
    const float room = !inRun && isFailing ? m_MenuRoom : 0;
    if (m_IsPlacedInRun == inRun && m_Room == room) return;
    m_IsPlacedInRun = inRun;
    m_Room = room;
    m_Banner->Object().Get<Box>()->SetAnchoredPosition(inRun ? m_RunAt : m_MenuAt);
    MoveTopDown(PreparationView::Instance(), room);
    MoveTopDown(CurrencyView::Instance(), room);
}

}  // namespace brindlemar
