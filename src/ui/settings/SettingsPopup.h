#pragma once

#include "foundation/View.h"

namespace brindlemar {

class Label;
class LanguagePopUp;
class Toggle;

/// The switches for sound, music and vibration, and the way to the language popup and the privacy screen.
class SettingsPopup : public View<SettingsPopup> {
public:
    void Describe(Fields& fields) override;

    void OnSoundStatusChanged(bool isOn);
    void OnMusicStatusChanged(bool isOn);
    void OnVibrationStatusChanged(bool isOn);
    void OpenLanguagePopup();
    void OnGDPRButton();
    void OnCloseButton();

private:
    void OnWake() override;

    Handle<Toggle> m_SoundsToggle;
    Handle<Toggle> m_MusicToggle;
    Handle<Toggle> m_VibrationToggle;
    Handle<Label> m_LanguageText;
    Handle<LanguagePopUp> m_LanguageSelectionPopup;
};

}  // namespace brindlemar
