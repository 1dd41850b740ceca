/*
 * Fills a popup block with a currency icon, a formatted amount and an optional second icon.
 */
#include "ui/popups/CurrencyEarnUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/wallet/CurrencyStr.h"

namespace brindlemar {

void CurrencyEarnUI::Describe(Fields& fields) {
    fields("currencyIcon", m_CurrencyIcon);
    fields("currencyText", m_CurrencyText);
    fields("subIcon", m_SubIcon);
}

void CurrencyEarnUI::Init(Sprite icon, int amount, Sprite subIcon) {
    m_CurrencyIcon->SetSprite(icon);
    m_CurrencyText->SetText(CurrencyStr::Format(amount));
    // Callers may leave the second icon out, which gives an empty sprite. The image is then
    // disabled, so that nothing is drawn in its place.
    m_SubIcon->SetEnabled(static_cast<bool>(subIcon));
    m_SubIcon->SetSprite(subIcon);
}

}  // namespace brindlemar
