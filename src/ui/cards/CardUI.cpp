/*
 * Presents one card and plays its deal, pick and skip animations. Init() has to come first, as it
 * fills the widgets and stores the card that a tap later reports to CardManager. SetPickCount()
 * then fills the stars, and the price is shown only on request. The animations combine Animator
 * states with routines, and a pick or a skip stops whatever routine is still running.
 */
#include "ui/cards/CardUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/sound/SoundManager.h"
#include "run/GameManager.h"
#include "run/cards/CardManager.h"
#include "ui/cards/Headline.h"

namespace brindlemar {
namespace {

// Where a new star starts to grow from, just above nothing.
constexpr float kStarStartScale = 0.01f;
// The veil's opacity at its end; halfway through it stands at 0.25.
constexpr float kVeilOpacity = 0.5f;

}  // namespace

void CardUI::RarityUI::Describe(Fields& fields) {
    fields.Required("glowSprite", m_GlowSprite);
    fields("headlineColor", m_HeadlineColor);
    fields("objectsToEnable", m_ObjectsToEnable);
}

void CardUI::StarUI::Describe(Fields& fields) {
    fields("emptyStar", m_EmptyStar);
    fields("star", m_Star);
}

void CardUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("headlineText", m_HeadlineText);
    fields("descText", m_DescText);
    fields("background", m_Background);
    fields("button", m_Button);
    fields("rvContainer", m_RVContainer);
    fields("glowContainer", m_GlowContainer);
    fields("glowImage", m_GlowImage);
    fields("starContainer", m_StarContainer);
    fields("rarityUIs", m_RarityUIs);
    fields("starUIs", m_StarUIs);
    fields("currencyContainer", m_CurrencyContainer);
    fields("currencyBack", m_CurrencyBack);
    fields("currencyBackBuyableColor", m_CurrencyBackBuyableColor);
    fields("currencyIcon", m_CurrencyIcon);
    fields("currencyText", m_CurrencyText);
    fields("currencyFreeText", m_CurrencyFreeText);
    fields("animator", m_Animator);
    fields("pickFX", m_PickFX);
    fields("pulseDuration", m_PulseDuration);
    fields("pulseFactor", m_PulseFactor);
    fields("pulseCurve", m_PulseCurve);
    fields("starDuration", m_StarDuration);
    fields("starCurve", m_StarCurve);
    fields("darkFilter", m_DarkFilter);
    fields.Handler("OnSelect", this, &CardUI::OnSelect);
}

void CardUI::Init(const CardData& card, DescriptionMode mode, bool isByRV) {
    // Only the address is kept, so the card data must outlive this widget.
    m_CardData = &card;
    m_IsByRV = isByRV;
    // The card's value serves as an index, both for the background here and into m_RarityUIs, so
    // the content's list has to follow the order of the enum.
    const int value = static_cast<int>(card.m_CardValue);
    m_Icon->SetSprite(card.m_Icon);
    // One localized text supplies both the headline and the description; the mode only decides
    // whether the deck's wording is asked for.
    ShowWithHeadline(card.GetFormatedLocalizedDesc(mode == DescriptionMode::DECK), *m_HeadlineText, *m_DescText);
    m_Background->SetSprite(CardManager::Instance()->GetValueBgSprite(value));

    m_RVContainer->SetActive(isByRV);
    m_GlowContainer->SetActive(isByRV);
    m_DarkFilter->Object().SetActive(false);
    // The price stays hidden until EnableCurrencyContainer() is called, so that call belongs after
    // Init().
    m_CurrencyContainer->SetActive(false);
    ShowRarity(value);
    ShowEmptyStars(card.GetMaxPickCount());
}

void CardUI::ShowRarity(int value) {
    // Every rarity's objects go off before the chosen ones go on. That clears an earlier Init(),
    // and an object listed under several rarities still ends up on.
    for (const RarityUI& rarity : m_RarityUIs) {
        for (const auto& object : rarity.m_ObjectsToEnable) object->SetActive(false);
    }
    // A value without an entry leaves the card with no rarity objects, and its glow and headline
    // colour as they were.
    if (!HasIndex(m_RarityUIs, value)) return;

    const RarityUI& rarity = m_RarityUIs[value];
    m_GlowImage->SetSprite(rarity.m_GlowSprite);
    m_HeadlineText->SetColor(rarity.m_HeadlineColor);
    for (const auto& object : rarity.m_ObjectsToEnable) object->SetActive(true);
}

void CardUI::ShowEmptyStars(int count) {
    // A card with no pick limit to show, at count 0, loses the whole row of stars.
    m_StarContainer->SetActive(count > 0);
    // With 5 star slots and a count of 3, slots 0 to 2 show and 3 and 4 are hidden. A count above
    // the number of slots just shows them all.
    for (int i = 0; i < Count(m_StarUIs); ++i) m_StarUIs[i].m_EmptyStar->SetActive(i < count);
}

void CardUI::SetPickCount(int count) {
    // Remembered because PlaySelectAnim() uses it to find the next star to fill.
    m_PickCount = count;
    for (int i = 0; i < Count(m_StarUIs); ++i) m_StarUIs[i].m_Star->SetActive(i < count);
}

void CardUI::EnableCurrencyContainer(bool isShown, const Price& price) {
    const GameManager& game = *GameManager::Instance();
    m_CurrencyContainer->SetActive(isShown);
    // The amount with its icon and the word for free take each other's place, so exactly one of
    // the two is on.
    m_CurrencyText->Object().SetActive(!price.isFree);
    m_CurrencyIcon->Object().SetActive(!price.isFree);
    m_CurrencyFreeText->Object().SetActive(price.isFree);
    // A free card counts as buyable whatever isAffordable says; only a price the player cannot
    // meet gets the passive colour.
    m_CurrencyBack->SetColor(price.isFree || price.isAffordable ? m_CurrencyBackBuyableColor : game.GetPassiveColor());

    m_CurrencyText->SetText(game.PriceText(std::to_string(price.amount), price.isAffordable));
}

void CardUI::SetButtonEnabled(bool isEnabled) {
    m_Button->SetInteractable(isEnabled);
}

void CardUI::OnSelect() {
    PlayUITap();
    // Follows the pointer stored by Init(), so the button must not be tapped before that.
    CardManager::Instance()->SelectCardFromUI(*m_CardData, m_IsByRV);
}

void CardUI::PlayDealAnim(float delay) {
    Run(Deal(delay));
}

void CardUI::PlaySelectAnim() {
    // A Deal() still waiting out its delay would otherwise play its state over the pick.
    StopRoutines();
    m_Animator->Play("Pick");
    m_PickFX->SetActive(true);
    Run(Pulse());
    // When all the stars are already filled there is none left to pop, and the index would run
    // past the list.
    if (m_PickCount < Count(m_StarUIs)) Run(PopStar());
}

void CardUI::PlaySkipAnim() {
    StopRoutines();
    m_Animator->Play("Skip");
    Run(DrawVeil());
}

Routine CardUI::Deal(float delay) {
    // Holds the card in its undealt state during the delay, so it does not show early while the
    // cards before it come in.
    m_Animator->Play("Undealt");
    co_await RealSeconds(delay);
    m_Animator->Play("Deal");
}

Routine CardUI::Pulse() {
    co_await OverRealTime(m_PulseDuration, [this](float t) {
        Object().SetLocalScale(Lerp(1.f, m_PulseFactor, m_PulseCurve.Evaluate01(t)));
    });
    // Sets the end value outright, so the picked card stays at the pulse factor wherever the curve
    // ends.
    Object().SetLocalScale(m_PulseFactor);
}

Routine CardUI::PopStar() {
    // Taken before the count goes up: with 2 picks so far this is index 2, the third star, which
    // SetPickCount(3) then switches on.
    SceneObject* star = m_StarUIs[m_PickCount].m_Star;
    SetPickCount(m_PickCount + 1);
    co_await OverRealTime(m_StarDuration, [this, star](float t) {
        star->SetLocalScale(Lerp(kStarStartScale, 1.f, m_StarCurve.Evaluate(t)));
    });
    // The star ends at its full size even if the curve does not finish at 1.
    star->SetLocalScale(1);
}

Routine CardUI::DrawVeil() {
    // The veil's object is off since Init(), so it has to be switched on before its opacity can be
    // seen.
    m_DarkFilter->Object().SetActive(true);
    // The pulse's scale doubles as the veil's time in seconds.
    co_await OverRealTime(m_PulseFactor, [this](float t) { m_DarkFilter->SetOpacity(kVeilOpacity * t); });
}

}  // namespace brindlemar
