/*
 * Reads a line's translation key and bubble placement, all three required, and looks the text up
 * anew on each call.
 */
#include "ui/tutorial/TutoLine.h"

#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

void TutoLine::Describe(Fields& fields) {
    fields.Required("textLocKey", m_TextLocKey);
    fields.Required("yPos", m_YPos);
    fields.Required("ySize", m_YSize);
}

std::string TutoLine::GetLocalizedText() const {
    return GetTranslation(m_TextLocKey);
}

}  // namespace brindlemar
