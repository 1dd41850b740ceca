#include "ui/language/LanguagePopUp.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/SoundManager.h"
#include "ui/language/LanguageSelectionButton.h"

namespace brindlemar {

void LanguagePopUp::Describe(Fields& fields) {
    fields("contentRoot", m_ContentRoot);
    fields("languageSelectionButtonPrefab", m_LanguageSelectionButtonPrefab);
    fields("scrollRect", m_ScrollRect);
    fields("confirmationPopup", m_ConfirmationPopup);
    fields("bg", m_Bg);
    fields("baseBGHolder", m_BaseBGHolder);
    fields("confirmationPopupBGHolder", m_ConfirmationPopupBGHolder);
    fields.Handler("Close", this, &LanguagePopUp::Close);
    fields.Handler("OnConfirmButton", this, &LanguagePopUp::OnConfirmButton);
    fields.Handler("OnCancelButton", this, &LanguagePopUp::OnCancelButton);
    fields.Handler("OnCloseConfirmationButton", this, &LanguagePopUp::OnCloseConfirmationButton);
}

void LanguagePopUp::Open() {
    Object().SetActive(true);
    if (!std::exchange(m_IsInitialized, true)) BuildList();
    m_ScrollRect->SetPosition(0);
}

void LanguagePopUp::Close() {
    Object().SetActive(false);
}

void LanguagePopUp::BuildList() {
    for (const std::string& code : Localization::LanguageCodes()) {
        LanguageSelectionButton* button = m_LanguageSelectionButtonPrefab.Spawn(m_ContentRoot);
        button->Initialize(GetTranslation("langName", code), [this, code] { Select(code); });
    }
    ShowConfirmation(false);
}

void LanguagePopUp::Select(const std::string& code) {
    PlayUITap();
    m_SelectedLanguage = code;
    ShowConfirmation(true);
}

void LanguagePopUp::OnConfirmButton() {
    PlayUITap();
    if (!m_SelectedLanguage) return;
    Device::Store().SetString(Localization::kLanguageKey, *m_SelectedLanguage);
    Localization::ForceLanguage(*m_SelectedLanguage);
    Scenes::Load("Boot");
}

void LanguagePopUp::OnCancelButton() {
    m_SelectedLanguage.reset();
    OnCloseConfirmationButton();
}

void LanguagePopUp::OnCloseConfirmationButton() {
    PlayUITap();
    ShowConfirmation(false);
}

void LanguagePopUp::ShowConfirmation(bool visible) {
    m_ConfirmationPopup->SetActive(visible);
    m_Bg->SetParent(visible ? m_ConfirmationPopupBGHolder : m_BaseBGHolder);
    m_Bg->SetSiblingIndex(0);
}

}  // namespace brindlemar
