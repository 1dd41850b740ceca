#include "ui/save/SaveTroubleWatch.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "run/FSMManager.h"
#include "ui/save/SaveTroubleView.h"

namespace brindlemar {

void SaveTroubleWatch::Describe(Fields& fields) {
    fields("banner", m_Banner);
    fields("menuAt", m_MenuAt);
    fields("runAt", m_RunAt);
}

void SaveTroubleWatch::OnFrame() {
    // A scene without phases, such as the one that boots the game, has only the menu's top bar to keep clear of.
    const Handle<FSMManager> phases = FSMManager::Instance();
    Place(phases && phases->CurrentPhase() != GamePhase::PREPARATION);

    const bool isFailing = Device::Store().IsFailing();
    if (isFailing == m_Banner->IsVisible()) return;
    if (isFailing) {
        m_Banner->Show();
    } else {
        m_Banner->Hide();
    }
}

void SaveTroubleWatch::Place(bool inRun) {
    if (m_IsPlacedInRun == inRun) return;
    m_IsPlacedInRun = inRun;
    m_Banner->Object().Get<Box>()->SetAnchoredPosition(inRun ? m_RunAt : m_MenuAt);
}

}  // namespace brindlemar
