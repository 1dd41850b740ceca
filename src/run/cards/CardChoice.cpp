/*
 * Runs a card choice from the roll to the picks. Opening locks the grid's input and rolls an
 * offer, which is dealt, or closed at once if no card could be drawn. A purchase, a granted reward
 * request or taking all of them leads to Finish, which applies the cards through CardManager after
 * a short wait and then closes. The cards, their prices and the entries registered in the view
 * share one index, so they have to be cleared and filled together.
 */
#include "run/cards/CardChoice.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/rewards/AdManager.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"
#include "run/cards/CardTokens.h"
#include "ui/cards/CardChoiceView.h"
#include "ui/cards/CardUI.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {
namespace {

constexpr float kSecondsBeforeApplying = 0.4f;
constexpr float kSecondsBetweenCards = 0.1f;

int HeldTokens() {
    return CurrencyManager::Instance()->GetCurrency(GameCurrencyType::CardChoiceToken);
}

}  // namespace

void CardChoice::Describe(Fields& fields) {
    fields("profiles", m_Profiles);
    // Roll takes the profile index modulo the number of profiles, so an empty list would divide by
    // zero.
    fields.Check("profiles", !m_Profiles.empty(), "needs a profile");
}

void CardChoice::OnWake() {
    const CardChoiceView& view = *CardChoiceView::Instance();
    view.GetRerollRVButton().SetRVName("RerollChoices");
    view.GetTakeAllRVButton().SetRVName("TakeAllChoices");
    Listen(view.GetRerollRVButton().onRVSuccess, this, &CardChoice::OnRerollRVSuccess);
    Listen(view.GetTakeAllRVButton().onRVSuccess, this, &CardChoice::OnTakeAllRVSuccess);
}

void CardChoice::Open() {
    GridManager::Instance()->SetInputLockRestriction(true);
    Roll();
    if (!m_ChoiceCards.empty()) CardChoiceView::Instance()->Show();
    // Raised before DealOrClose, since an empty offer closes there and listeners must get true
    // before false.
    CardManager::Instance()->onChoiceStateChanged.Raise(true);
    DealOrClose();
}

// The choice is still open here, so the input lock stays as it is and the opening event is not
// raised again.
void CardChoice::Reroll() {
    Roll();
    DealOrClose();
}

void CardChoice::Roll() {
    CardChoiceView& view = *CardChoiceView::Instance();
    view.ClearCards();
    m_ChoiceCards.clear();
    m_ChoicePrices.clear();

    // The index keeps counting across offers and wraps around: with three profiles, the fourth
    // roll uses the first again.
    const CardChoiceProfile& profile = m_Profiles[m_ChoiceIndex++ % Count(m_Profiles)];
    // A copy, because each slot removes the card it draws; that keeps a card from being offered
    // twice in one roll.
    std::vector<const CardData*> candidates = CardManager::Instance()->GetCards();
    std::erase_if(candidates, [](const CardData* card) { return !card->IsElligible(); });
    for (const CardChoiceSlot& slot : profile.m_Slots) {
        if (const CardData* card = slot.Draw(candidates)) Offer(*card, slot, profile);
    }
    view.EnableRerollRV(profile.m_CanReroll);
    view.EnableTakeAllRV(profile.m_CanTakeAll);
}

void CardChoice::Offer(const CardData& card, const CardChoiceSlot& slot, const CardChoiceProfile& profile) {
    const CardTokens::Rules& rules = CardTokens::Rules::GetConfig();
    const GameManager& game = *GameManager::Instance();
    std::optional<int> rolled;
    if (rules.enableSystem)
        rolled = CardTokens::RollPrice(rules, card.m_CardValue, game.GetLevelIndex(), game.GetWaveIndex());
    const int price = rolled.value_or(0);
    const bool isAffordable = HeldTokens() >= price;
    // With prices on, a card at 30 tokens for a player holding 20 goes through a reward request,
    // unless the profile allows taking all; then it stays a purchase, and Buy charges the 20.
    const bool isByRV = rules.enableSystem ? !isAffordable && !profile.m_CanTakeAll : slot.m_IsByRV;

    CardUI& entry = CardChoiceView::Instance()->RegisterCard(card, isByRV);
    entry.EnableCurrencyContainer(rules.enableSystem,
                                  {.isFree = !rolled, .isAffordable = isAffordable, .amount = price});
    entry.SetPickCount(CardManager::Instance()->GetPickCount(card.m_Key));
    m_ChoiceCards.push_back(&card);
    m_ChoicePrices.push_back(price);
}

void CardChoice::DealOrClose() {
    if (m_ChoiceCards.empty()) {
        Close();
    } else {
        CardChoiceView::Instance()->PlayDealAnim();
    }
}

void CardChoice::Buy(const CardData& card) {
    // A card outside the current offer gives an index past the end, on which at() throws.
    const int price = m_ChoicePrices.at(std::ranges::find(m_ChoiceCards, &card) - m_ChoiceCards.begin());
    if (price > 0) {
        CurrencyManager::Instance()->SpendCurrency(GameCurrencyType::CardChoiceToken, std::min(HeldTokens(), price),
                                                   TrackingCurrencyPlacement::Card_Choice);
    }
    Take(card);
}

void CardChoice::Request(const CardData& card) {
    // A request that is not granted changes nothing, and the offer stays open. The card is
    // captured by reference and has to outlive the request.
    AdManager::Instance()->ShowRV("TakeOneChoice", [this, &card](bool isGranted) {
        if (isGranted) Take(card);
    });
}

void CardChoice::Take(const CardData& card) {
    CardChoiceView& view = *CardChoiceView::Instance();
    for (int i = 0; i < Count(m_ChoiceCards); ++i) {
        if (m_ChoiceCards[i] == &card) {
            view.PlaySelectAnim(i);
        } else {
            view.PlaySkipAnim(i);
        }
    }
    Run(Finish({&card}));
}

void CardChoice::OnTakeAllRVSuccess() {
    for (int i = 0; i < Count(m_ChoiceCards); ++i) CardChoiceView::Instance()->PlaySelectAnim(i);
    Run(Finish(m_ChoiceCards));
}

// The list is taken by value because the coroutine keeps using it after its caller has returned.
Routine CardChoice::Finish(std::vector<const CardData*> cards) {
    PlaySFX("CardChoice");
    // Both buttons go off before the first wait, so that neither stays enabled while the cards are
    // being applied.
    CardChoiceView::Instance()->EnableRerollRV(false);
    CardChoiceView::Instance()->EnableTakeAllRV(false);
    co_await RealSeconds(kSecondsBeforeApplying);

    VibrationManager::Instance()->PlayLightHaptic();
    for (const CardData* card : cards) {
        // Recorded before the event, so listeners already find the card among the picks. Three
        // cards take 0.4 + 0.1 + 0.1 seconds, as no wait follows the last.
        CardManager::Instance()->SelectCard(*card, false);
        CardManager::Instance()->onCardPicked.Raise(card->m_Key);
        if (card != cards.back()) co_await RealSeconds(kSecondsBetweenCards);
    }
    Close();
}

void CardChoice::Close() {
    CardChoiceView::Instance()->Hide();
    GridManager::Instance()->SetInputLockRestriction(false);
    CardManager::Instance()->onChoiceStateChanged.Raise(false);
}

}  // namespace brindlemar
