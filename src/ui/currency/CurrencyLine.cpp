/*
 * Passes the icon, amount and colour of a flying badge on to its two widgets.
 */
#include "ui/currency/CurrencyLine.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/wallet/CurrencyStr.h"

namespace brindlemar {

void CurrencyLine::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("countText", m_CountText);
}

void CurrencyLine::SetIcon(Sprite icon) {
    m_Icon->SetSprite(icon);
}

// Hides or shows the amount alone, so a badge can fly as a bare icon.
void CurrencyLine::EnableCount(bool enabled) {
    m_CountText->Object().SetActive(enabled);
}

void CurrencyLine::SetCount(int amount) {
    m_CountText->SetText(CurrencyStr::Format(amount));
}

// Colours the amount and leaves the icon as it is.
void CurrencyLine::SetColor(Color color) {
    m_CountText->SetColor(color);
}

}  // namespace brindlemar
