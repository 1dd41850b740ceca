#include "ui/widgets/RVButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/sound/SoundManager.h"
#include "meta/rewards/AdManager.h"

namespace brindlemar {

void RVButton::Describe(Fields& fields) {
    fields("manualInit", m_ManualInit);
    fields("button", m_Button);
    fields.Handler("OnRVButton", this, &RVButton::OnRVButton);
}

void RVButton::OnWake() {
    if (!m_ManualInit) Init();
}

void RVButton::Init() {
    RefreshState();
}

void RVButton::RefreshState() {
    m_Button->SetInteractable(IsAvailable());
}

void RVButton::SetLocked(bool isLocked) {
    m_IsLocked = isLocked;
    RefreshState();
}

void RVButton::OnRVButton() {
    // A spent or locked button is greyed out and takes no taps, from the screen or from anywhere else.
    if (!IsAvailable()) return;
    PlayUITap();
    onRVAsked.Raise();
    AdManager::Instance()->ShowRV(m_RVName, [this](bool isGranted) {
        if (!isGranted) return;
        OnRVSuccess();
        RefreshState();
    });
    RefreshState();
}

void RVButton::OnRVSuccess() {
    onRVSuccess.Raise();
}

}  // namespace brindlemar
