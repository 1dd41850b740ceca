/*
 * Shows one language and marks it if it is in use. A tap runs the callback given to Initialize,
 * which must come first, since calling an empty std::function throws.
 */
#include "ui/language/LanguageSelectionButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void LanguageSelectionButton::Describe(Fields& fields) {
    fields("languageText", _languageText);
    fields("face", _face);
    fields.Required("inUseFace", _inUseFace);
    fields("inUseTick", _inUseTick);
    fields.Handler("OnClick", this, &LanguageSelectionButton::OnClick);
}

void LanguageSelectionButton::Initialize(std::string_view label, bool isInUse, std::function<void()> onClick) {
    _languageText->SetText(label);
    // A button for another language keeps the face it was spawned with.
    if (isInUse) _face->SetSprite(_inUseFace);
    _inUseTick->SetActive(isInUse);
    _onClick = std::move(onClick);
}

}  // namespace brindlemar
