/*
 * Keeps two flags for a tab, locked and selected, and turns them into colours, visibility and
 * interactability. Lock, unlock and selection changes go through one routine that sets the
 * background and the lock parts together. A selection change is also passed to the tab's selection
 * component, which animates size and icon.
 */
#include "ui/menu/PanelButtonUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/menu/PanelButtonUI_Selection.h"

namespace brindlemar {

void PanelButtonUI::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("buttonImage", m_ButtonImage);
    fields("icon", m_Icon);
    fields("lockedContainer", m_LockedContainer);
    fields("lockedText", m_LockedText);
    fields("buttonSelectedColor", m_ButtonSelectedColor);
    fields("buttonUnselectedColor", m_ButtonUnselectedColor);
    fields("buttonLockedColor", m_ButtonLockedColor);
    fields("notifContainer", m_NotifContainer);
    fields("selection", m_Selection);
}

void PanelButtonUI::SetLocked(std::string_view text) {
    // PreparationView reads this flag through IsLocked and then leaves Select uncalled, so opening
    // another tab does not repaint the lock look.
    m_IsLocked = true;
    SetLook(m_ButtonLockedColor, true);
    m_LockedText->SetText(text);
}

void PanelButtonUI::Unlock() {
    m_IsLocked = false;
    SetLook(m_ButtonUnselectedColor, false);
}

void PanelButtonUI::Select(bool selected) {
    // The menu calls this on its unlocked tabs at each panel change; without the early return, a
    // tab whose state did not change would replay its animation.
    if (selected == m_IsSelected) return;
    m_IsSelected = selected;
    SetLook(selected ? m_ButtonSelectedColor : m_ButtonUnselectedColor, false);
    m_Selection->Select(selected);
}

void PanelButtonUI::EnableNotif(bool enabled) {
    m_NotifContainer->SetActive(enabled);
}

Vec3 PanelButtonUI::GetButtonPos() const {
    return Object().Get<Box>()->WorldCenter();
}

void PanelButtonUI::SetLook(Color background, bool showsLock) {
    m_Button->SetInteractable(!showsLock);
    m_ButtonImage->SetColor(background);
    m_Icon->Object().SetActive(!showsLock);
    m_LockedContainer->SetActive(showsLock);
}

}  // namespace brindlemar
