#pragma once

#include <optional>
#include <string>

#include "engine/content/Template.h"

namespace brindlemar {

class LanguageSelectionButton;
class ScrollView;

/// Lists the languages by their own names and, once the player confirms one, starts the game again in it.
class LanguagePopUp : public Component {
public:
    void Describe(Fields& fields) override;

    void Open();
    void Close();

private:
    void BuildList();
    void Select(const std::string& code);
    void OnConfirmButton();
    void OnCancelButton();
    void OnCloseConfirmationButton();
    void ShowConfirmation(bool visible);

    Handle<SceneObject> m_ContentRoot;
    Template<LanguageSelectionButton> m_LanguageSelectionButtonPrefab;
    Handle<ScrollView> m_ScrollRect;
    Handle<SceneObject> m_ConfirmationPopup;
    /// One scrim serves both boxes: it goes behind whichever is in front.
    Handle<SceneObject> m_Bg;
    Handle<SceneObject> m_BaseBGHolder;
    Handle<SceneObject> m_ConfirmationPopupBGHolder;
    bool m_IsInitialized = false;
    std::optional<std::string> m_SelectedLanguage;
};

}  // namespace brindlemar
