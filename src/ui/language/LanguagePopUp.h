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

    Handle<SceneObject> _contentRoot;
    Template<LanguageSelectionButton> _languageSelectionButtonPrefab;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _confirmationPopup;
    /// One scrim serves both boxes: it goes behind whichever is in front.
    Handle<SceneObject> _bg;
    Handle<SceneObject> _baseBGHolder;
    Handle<SceneObject> _confirmationPopupBGHolder;
    bool _isInitialized = false;
    std::optional<std::string> _selectedLanguage;
};

}  // namespace brindlemar
