/*
 * Writes a subclass's text into the label beside it, at the start, on activation or when called,
 * and can align the label to the current language.
 */
#include "foundation/localization/TranslatedText.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/localization/Localization.h"
#include "platform/Log.h"

namespace brindlemar {

void TranslatedText::Describe(Fields& fields) {
    fields("atStart", _atStart);
    fields("onEnable", _onEnable);
    fields("alignsToLanguage", m_AlignsToLanguage);
}

void TranslatedText::OnStart() {
    if (_atStart) Translate();
}

void TranslatedText::OnActivate() {
    // Lets a text that was inactive during a change of language catch up, since TranslateAll
    // passes over translators that are not live.
    if (_onEnable) Translate();
}

void TranslatedText::Translate(std::string_view language) {
    GetLabel().SetText(TextIn(language));
    if (m_AlignsToLanguage) UpdateRightToLeft();
}

void TranslatedText::UpdateRightToLeft() {
    const bool isRightToLeft = Localization::IsRightToLeftLanguage();
    // Both values are set for every language, so that leaving Hebrew undoes its layout.
    GetLabel().SetHorizontalAlignment(isRightToLeft ? 1 : 0);
    GetLabel().SetRightToLeft(isRightToLeft);
}

Label& TranslatedText::GetLabel() const {
    Label* label = Object().Get<Label>();
    if (!label) Log::Fatal(fmt::format("{} has a translator but no label", Object().Name()));
    return *label;
}

}  // namespace brindlemar
