/*
 * Builds one button per language, holds the tapped language as a pending choice and applies it
 * only after confirmation. A tap runs Select, which stores the code and brings up the confirmation
 * box; confirming saves the code, forces the language and loads the start-up scene.
 */
#include "ui/language/LanguagePopUp.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Preload.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/SoundManager.h"
#include "ui/language/LanguageSelectionButton.h"

namespace brindlemar {

void LanguagePopUp::Describe(Fields& fields) {
    fields("contentRoot", _contentRoot);
    fields("languageSelectionButtonPrefab", _languageSelectionButtonPrefab);
    fields("scrollRect", _scrollRect);
    fields("confirmationPopup", _confirmationPopup);
    fields("bg", _bg);
    fields("baseBGHolder", _baseBGHolder);
    fields("confirmationPopupBGHolder", _confirmationPopupBGHolder);
    fields.Handler("Close", this, &LanguagePopUp::Close);
    fields.Handler("OnConfirmButton", this, &LanguagePopUp::OnConfirmButton);
    fields.Handler("OnCancelButton", this, &LanguagePopUp::OnCancelButton);
    fields.Handler("OnCloseConfirmationButton", this, &LanguagePopUp::OnCloseConfirmationButton);
}

void LanguagePopUp::Open() {
    Object().SetActive(true);
    // The exchange returns the old flag while setting it, so the list is built on the first Open
    // only and later ones reuse its buttons.
    if (!std::exchange(_isInitialized, true)) BuildList();
    _scrollRect->SetPosition(0);
}

void LanguagePopUp::Close() {
    Object().SetActive(false);
}

void LanguagePopUp::BuildList() {
    for (const std::string& code : Localization::LanguageCodes()) {
        LanguageSelectionButton* button = _languageSelectionButtonPrefab.Spawn(_contentRoot);
        // The lambda captures a copy of the string, not the loop's reference, so the code remains
        // valid for taps long after the loop has ended.
        button->Initialize(GetTranslation("langName", code), code == Localization::LanguageCode(),
                           [this, code] { Select(code); });
    }
    ShowConfirmation(false);
}

void LanguagePopUp::Select(const std::string& code) {
    PlayUITap();
    _selectedLanguage = code;
    ShowConfirmation(true);
}

void LanguagePopUp::OnConfirmButton() {
    PlayUITap();
    // Without a pending choice there is nothing to apply, and dereferencing the empty optional
    // would be undefined behaviour.
    if (!_selectedLanguage) return;
    Device::Store().SetString(Localization::kLanguageKey, *_selectedLanguage);
    Localization::ForceLanguage(*_selectedLanguage);
    Scenes::Load(Preload::kStartUpScene);
}

void LanguagePopUp::OnCancelButton() {
    _selectedLanguage.reset();
    // The close handler plays the tap sound, so playing it here as well would double it.
    OnCloseConfirmationButton();
}

void LanguagePopUp::OnCloseConfirmationButton() {
    PlayUITap();
    ShowConfirmation(false);
}

void LanguagePopUp::ShowConfirmation(bool visible) {
    _confirmationPopup->SetActive(visible);
    _bg->SetParent(visible ? _confirmationPopupBGHolder : _baseBGHolder);
    // As the first child of its new holder, the scrim comes before its siblings and so lies behind
    // them.
    _bg->SetSiblingIndex(0);
}

}  // namespace brindlemar
