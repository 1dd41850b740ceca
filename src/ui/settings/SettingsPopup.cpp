/*
 * Shows the stored settings on waking and passes each change to the manager in charge of it. The
 * popup reads the save but does not write it, and it keeps no copy of a setting beyond what its
 * toggles show.
 */
#include "ui/settings/SettingsPopup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"
#include "services/ZephraTavik.h"
#include "ui/language/LanguagePopUp.h"

namespace brindlemar {

void SettingsPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("soundsToggle", m_SoundsToggle);
    fields("musicToggle", m_MusicToggle);
    fields("vibrationToggle", m_VibrationToggle);
    fields("languageText", m_LanguageText);
    fields("languageSelectionPopup", m_LanguageSelectionPopup);

    fields.Handler("OnSoundStatusChanged", this, &SettingsPopup::OnSoundStatusChanged);
    fields.Handler("OnMusicStatusChanged", this, &SettingsPopup::OnMusicStatusChanged);
    fields.Handler("OnVibrationStatusChanged", this, &SettingsPopup::OnVibrationStatusChanged);
    fields.Handler("OpenLanguagePopup", this, &SettingsPopup::OpenLanguagePopup);
    fields.Handler("OnGDPRButton", this, &SettingsPopup::OnGDPRButton);
    fields.Handler("OnCloseButton", this, &SettingsPopup::OnCloseButton);
}

void SettingsPopup::OnWake() {
    View::OnWake();
    // The toggles are set from the save only here, so a setting changed elsewhere later does not
    // reach them by itself.
    const SaveManager& save = *SaveManager::Instance();
    m_SoundsToggle->SetOn(save.IsSoundSFXEnabled());
    m_MusicToggle->SetOn(save.IsSoundMusicEnabled());
    m_VibrationToggle->SetOn(save.IsVibrationEnabled());
    // The name comes from the translations, under a key of its own, so the popup needs no list of
    // languages.
    m_LanguageText->SetText(GetTranslation("langName"));
}

// The tap is played before the setting changes, so it is asked for under the old setting, both
// when sounds go off and when they come on. The new state is passed on as given rather than
// flipped, so a repeated call asks for the same thing.
void SettingsPopup::OnSoundStatusChanged(bool isOn) {
    PlayUITap();
    SoundManager::Instance()->EnableSoundSFX(isOn);
}

void SettingsPopup::OnMusicStatusChanged(bool isOn) {
    PlayUITap();
    SoundManager::Instance()->EnableSoundMusic(isOn);
}

void SettingsPopup::OnVibrationStatusChanged(bool isOn) {
    PlayUITap();
    VibrationManager::Instance()->EnableVibrations(isOn);
}

// The settings are not hidden here, so they are still up when the language popup opens.
void SettingsPopup::OpenLanguagePopup() {
    PlayUITap();
    m_LanguageSelectionPopup->Open();
}

// What the player chooses on that screen is not read back here.
void SettingsPopup::OnGDPRButton() {
    PlayUITap();
    ZephraTavik::ShowGDPRSettings();
}

void SettingsPopup::OnCloseButton() {
    PlayUITap();
    Hide();
}

}  // namespace brindlemar
