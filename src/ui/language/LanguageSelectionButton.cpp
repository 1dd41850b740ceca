#include "ui/language/LanguageSelectionButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void LanguageSelectionButton::Describe(Fields& fields) {
    fields("languageText", _languageText);
    fields.Handler("OnClick", this, &LanguageSelectionButton::OnClick);
}

void LanguageSelectionButton::Initialize(std::string_view label, std::function<void()> onClick) {
    _languageText->SetText(label);
    _onClick = std::move(onClick);
}

}  // namespace brindlemar
