/*
 * Builds a popup's rows on demand and keeps them by key. A caller first registers a row with its
 * fixed texts, then fetches it with GetBenedictionUI() to set what changes. The remaining setters
 * pass straight through to the popup's own widgets, and the close handler hides the view.
 */
#include "ui/bonuses/BenedictionPopup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "ui/bonuses/BenedictionUI.h"

namespace brindlemar {

void BenedictionPopup::Describe(Fields& fields) {
    // The base class describes its own fields, which would go unread without this call.
    View::Describe(fields);
    fields("headerText", m_HeaderText);
    fields("background", m_Background);
    fields("closeButton", m_CloseButton);
    fields("noThanksButton", m_NoThanksButton);
    fields("container", m_Container);
    fields("benedictionContainer", m_BenedictionContainer);
    fields("benedictionUIPrefab", m_BenedictionUIPrefab);
    fields.Required("containerHeightWithoutShop", m_ContainerHeightWithoutShop);
    fields.Handler("OnCloseButton", this, &BenedictionPopup::OnCloseButton);
}

void BenedictionPopup::OnWake() {
    View::OnWake();
    m_Container->SetHeight(m_ContainerHeightWithoutShop);
}

void BenedictionPopup::RegisterBenediction(const std::string& key, Sprite icon, std::string_view desc,
                                           std::string_view duration) {
    BenedictionUI* row = m_BenedictionUIPrefab.Spawn(m_BenedictionContainer);
    // The row gets only its icon and two texts here; level, fill, count and the rest are left to
    // the caller.
    row->Init(icon, desc, duration);
    // emplace() keeps the first entry under a key, so each row needs a key of its own to be found
    // again.
    m_BenedictionUIs.emplace(key, row);
}

BenedictionUI& BenedictionPopup::GetBenedictionUI(const std::string& key) const {
    // Throws std::out_of_range for a key that was not registered before.
    return *m_BenedictionUIs.at(key);
}

void BenedictionPopup::SetHeaderText(std::string_view text) {
    m_HeaderText->SetText(text);
}

void BenedictionPopup::SetBackColor(Color color) {
    m_Background->SetColor(color);
}

void BenedictionPopup::EnableCloseButton(bool enabled) {
    m_CloseButton->SetActive(enabled);
}

void BenedictionPopup::EnableNoThanksButton(bool enabled) {
    m_NoThanksButton->SetActive(enabled);
}

void BenedictionPopup::OnCloseButton() {
    PlayUITap();
    Hide();
}

}  // namespace brindlemar
