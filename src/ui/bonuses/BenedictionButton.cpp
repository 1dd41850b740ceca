/*
 * Lets a caller paint numbered spots on a button and hands the button's tap to TimedBonusManager.
 * It holds no bonus state itself.
 */
#include "ui/bonuses/BenedictionButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "foundation/sound/SoundManager.h"
#include "meta/bonuses/TimedBonusManager.h"

namespace brindlemar {

void BenedictionButton::BenedictionSpot::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("back", m_Back);
}

void BenedictionButton::Describe(Fields& fields) {
    fields.Required("spots", m_Spots);
    // Content refers to the tap handler by this name, so the two have to change together.
    fields.Handler("OnButtonTap", this, &BenedictionButton::OnButtonTap);
}

void BenedictionButton::SetSpotIcon(int index, Sprite icon) {
    // The index counts from 0 in the order of the content's list, and at() throws for one that has
    // no spot.
    m_Spots.at(index).m_Icon->SetSprite(icon);
}

void BenedictionButton::SetSpotColor(int index, Color color) {
    m_Spots.at(index).m_Back->SetColor(color);
}

void BenedictionButton::OnButtonTap() {
    PlayUITap();
    TimedBonusManager::Instance()->RegisterBenedictionPopup();
}

}  // namespace brindlemar
