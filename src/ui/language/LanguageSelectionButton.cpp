#include "ui/language/LanguageSelectionButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void LanguageSelectionButton::Describe(Fields& fields) {
    fields("languageText", m_LanguageText);
    fields.Handler("OnClick", this, &LanguageSelectionButton::OnClick);
}

void LanguageSelectionButton::Initialize(std::string_view label, std::function<void()> onClick) {
    m_LanguageText->SetText(label);
    m_OnClick = std::move(onClick);
}

}  // namespace brindlemar
