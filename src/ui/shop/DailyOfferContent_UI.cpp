/*
 * Shows an offer's icon at the scale the offer asks for, with a second icon beside it only when
 * there is one.
 */
#include "ui/shop/DailyOfferContent_UI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void DailyOfferContent_UI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("subIcon", m_SubIcon);
}

void DailyOfferContent_UI::Init(Sprite icon, float scale, Sprite subIcon) {
    m_Icon->SetSprite(icon);
    m_Icon->Object().SetLocalScale(scale);
    // An empty sprite hides the whole object, so a picture set earlier cannot show through.
    m_SubIcon->Object().SetActive(static_cast<bool>(subIcon));
    if (subIcon) m_SubIcon->SetSprite(subIcon);
}

}  // namespace brindlemar
