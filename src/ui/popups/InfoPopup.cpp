/*
 * Shows a message assembled by its caller from a header, a description and a spawned block of
 * content. Show resets none of these, so a caller must set or switch off each part, or the
 * previous message's stays. Adopt keeps a single block alive by destroying the last one.
 */
#include "ui/popups/InfoPopup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "ui/animation/PulseAnimUI.h"

namespace brindlemar {

void InfoPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("headerContainer", m_HeaderContainer);
    fields("headerText", m_HeaderText);
    fields("descText", m_DescText);
    fields("container", m_Container);
    fields("pop", m_Pop);
    fields.Handler("OnOkButton", this, &InfoPopup::OnOkButton);
}

void InfoPopup::Show() {
    View::Show();
    m_Pop->Play();
}

void InfoPopup::EnableHeader(bool enabled) {
    m_HeaderContainer->SetActive(enabled);
}

void InfoPopup::SetHeaderText(std::string_view text) {
    m_HeaderText->SetText(text);
}

void InfoPopup::EnableDesc(bool enabled) {
    m_DescText->SetEnabled(enabled);
}

void InfoPopup::SetDescText(std::string_view text) {
    m_DescText->SetText(text);
}

void InfoPopup::ClearContent() {
    if (m_ContentTr) m_ContentTr->Destroy();
}

// SetContent has already spawned the new block under the container, so the old one is destroyed
// while both exist. The position is relative to that container.
void InfoPopup::Adopt(SceneObject& content, Vec2 position) {
    ClearContent();
    content.SetLocalPosition({position, 0});
    m_ContentTr = &content;
}

void InfoPopup::OnOkButton() {
    PlayUITap();
    Hide();
}

}  // namespace brindlemar
