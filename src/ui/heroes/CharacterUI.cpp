/*
 * Draws one roster entry from values that are handed to it and reports a tap together with its
 * index. Init must run before the first tap, or the entry would report index 0. The other setters
 * do not call each other, so a caller has to refresh each aspect itself: unlocking an entry, for
 * instance, does not bring up its level or card progress.
 */
#include "ui/heroes/CharacterUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/heroes/CharacterManager.h"

namespace brindlemar {

void CharacterUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("nameText", m_NameText);
    fields("levelContainer", m_LevelContainer);
    fields("levelText", m_LevelText);
    fields("cardProgressContainer", m_CardProgressContainer);
    fields("cardProgressIcon", m_CardProgressIcon);
    fields("cardProgressText", m_CardProgressText);
    fields("cardProgressFill", m_CardProgressFill);
    fields("highlightContainer", m_HighlightContainer);
    fields("backgroundImage", m_BackgroundImage);
    fields("normalColor", m_NormalColor);
    fields("selectedColor", m_SelectedColor);
    fields("lockContainer", m_LockContainer);
    fields("priceContainer", m_PriceContainer);
    fields("priceCurrencyIcon", m_PriceCurrencyIcon);
    fields("pricePrice", m_PricePrice);
    fields.Handler("OnHighlightButton", this, &CharacterUI::OnHighlightButton);
}

void CharacterUI::Init(const CharacterData& hero, int index) {
    m_Index = index;
    m_Icon->SetSprite(hero.m_Icon);
    SetName(hero.GetLocalizedDisplayName());
}

void CharacterUI::SetName(std::string_view name) {
    m_NameText->SetText(name);
}

void CharacterUI::SetLocked(bool locked, const Sprite& icon, std::string_view price) {
    m_LockContainer->SetActive(locked);
    m_PriceContainer->SetActive(locked);
    // Icon and price are written for an unlocked hero too, where their container is hidden.
    m_PriceCurrencyIcon->SetSprite(icon);
    m_PricePrice->SetText(price);
}

void CharacterUI::SetHighlighted(bool highlighted) {
    m_HighlightContainer->SetActive(highlighted);
}

void CharacterUI::SetSelected(bool selected) {
    m_BackgroundImage->SetColor(selected ? m_SelectedColor : m_NormalColor);
}

void CharacterUI::EnableLevel(bool enabled) {
    m_LevelContainer->SetActive(enabled);
}

void CharacterUI::SetLevel(int level) {
    m_LevelText->SetText(std::to_string(level));
}

void CharacterUI::EnableCardProgress(bool enabled, const Sprite& icon) {
    m_CardProgressContainer->SetActive(enabled);
    // With enabled false the icon argument is ignored and the former sprite stays on the hidden
    // container.
    if (enabled) m_CardProgressIcon->SetSprite(icon);
}

void CharacterUI::RefreshCardProgress(int have, int need) {
    // The cast prevents an integer division: 3 of 4 cards give a fill of 0.75, where 3 / 4 would
    // give 0. A need of zero or less shows a full bar, which also avoids dividing by zero.
    m_CardProgressFill->SetFill(need > 0 ? static_cast<float>(have) / need : 1);
    m_CardProgressText->SetText(CurrencyStr::Format(have) + "/" + CurrencyStr::Format(need));
}

void CharacterUI::OnHighlightButton() {
    PlayUITap();
    // The entry does not highlight itself on a tap; that takes a call to SetHighlighted.
    CharacterManager::Instance()->OnHighlightCharacter(m_Index);
}

}  // namespace brindlemar
