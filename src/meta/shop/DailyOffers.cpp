/*
 * Sells the day's offers: a set is drawn from the eligible ones or restored from the save,
 * registered by slot on the shop panel, and repriced whenever one is taken. Whether a slot is
 * taken is read from the save each time, and the discount follows from the number of taken slots.
 * RerollDailyOffers or LoadDailyOffers must fill the slots before Take is called.
 */
#include "meta/shop/DailyOffers.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/offers/DailyOfferData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/shop/DailyOffer_UI.h"
#include "ui/shop/PanelUI_Shop.h"

namespace brindlemar {
namespace {

PanelUI_Shop& Panel() {
    return *PreparationView::Instance()->m_ShopPanel;
}

bool IsTaken(int slot) {
    return SaveManager::Instance()->IsDailyOfferValidated(slot);
}

// Save and panel are changed together, so the entry shows the same state that the price and the
// notification are worked out from.
void MarkTaken(int slot) {
    SaveManager::Instance()->SetDailyOfferValidated(slot, true);
    Panel().GetDailyOfferUI(slot).SetValidated(true);
}

}  // namespace

void DailyOffers::Describe(Fields& fields) {
    fields("dailyOfferCount", m_Rules.m_DailyOfferCount);
    fields("dailyOfferDiscount", m_DailyOfferDiscount);
    // Placed after both fields are read, since it uses both. Five offers at 0.1 each lose at most
    // half their price; five at 0.2 would reach 1 and are rejected.
    fields.Check("dailyOfferDiscount", m_DailyOfferDiscount * static_cast<float>(m_Rules.m_DailyOfferCount) < 1,
                 "must leave the last offer a price");
    fields("dailyOfferMinMaxFree", m_Rules.m_DailyOfferMinMaxFree);
    fields("dailyOfferMaxByRewardType", m_Rules.m_DailyOfferMaxByRewardType);
    fields.Required("dailyOffers", m_DailyOffers);
}

void DailyOffers::RerollDailyOffers() {
    SaveManager& save = *SaveManager::Instance();
    save.UnlockDailyOfferSystem();
    // All slots are cleared because the draw may return fewer offers than there are slots, and the
    // rest must not keep the former set.
    for (int slot = 0; slot < m_Rules.m_DailyOfferCount; ++slot) save.ClearDailyOffer(slot);
    m_CurrentDailyOffers.clear();
    Panel().ClearDailyOffers();

    std::vector<const DailyOfferData*> candidates;
    for (const DailyOfferData* offer : m_DailyOffers) {
        // Comes before the eligibility test, so that an offer is judged in its cleared state.
        offer->Clear();
        if (offer->IsElligible()) candidates.push_back(offer);
    }
    // Slots are numbered in the order of the draw, without gaps, so the cheapest offer gets slot
    // 0.
    for (int slot = 0; const DailyOfferData* offer : DrawOffers(candidates, m_Rules)) {
        offer->Pick();
        save.SetDailyOffer(slot, offer->m_Key);
        Register(slot++, *offer);
    }
    save.ForceSave();
    RefreshDailyOffers();
}

void DailyOffers::LoadDailyOffers() {
    for (int slot = 0; slot < m_Rules.m_DailyOfferCount; ++slot) {
        const std::string key = SaveManager::Instance()->GetDailyOffer(slot).value_or("");
        const auto offer = std::ranges::find(m_DailyOffers, key, &DailyOfferData::m_Key);
        if (offer != m_DailyOffers.end()) Register(slot, **offer);
    }
    ValidateExhausted();
}

void DailyOffers::Register(int slot, const DailyOfferData& offer) {
    m_CurrentDailyOffers[slot] = &offer;
    Panel().RegisterDailyOffer(slot, offer);
    // An offer taken before the game was closed shows as taken again after loading.
    Panel().GetDailyOfferUI(slot).SetValidated(IsTaken(slot));
}

void DailyOffers::ValidateExhausted() const {
    for (const auto& [slot, offer] : m_CurrentDailyOffers) {
        // MarkTaken leaves the map alone, so it can be called while looping over it. An offer
        // marked here also counts towards the discount, which is why prices are refreshed only
        // after the loop.
        if (!IsTaken(slot) && offer->EvaluateValidation()) MarkTaken(slot);
    }
    RefreshDailyOffers();
}

void DailyOffers::RefreshDailyOffers() const {
    const int percent = RoundToInt(GetDailyOfferPromo() * 100);
    for (const auto& [slot, offer] : m_CurrentDailyOffers) {
        DailyOffer_UI& entry = Panel().GetDailyOfferUI(slot);
        entry.EnableNotif(offer->m_IsFree && !IsTaken(slot));
        if (IsTaken(slot)) continue;
        // With a discount of 0.1 and two offers taken, an offer of 50 costs 50 * 0.8 = 40, shown
        // beside "-20%" and the old price of 50.
        const int price = GetPrice(*offer);
        entry.RefreshPrice({
            .isFree = offer->m_IsFree,
            .price = std::to_string(price),
            .isBuyable = offer->m_IsFree || CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, price),
            .isPromo = TakenCount() > 0,
            .promoText = fmt::format("-{}%", percent),
            .oldPrice = std::to_string(offer->m_HCPrice),
        });
    }
}

void DailyOffers::Take(int slot) {
    // The slot must hold an offer; at() throws if it does not.
    const DailyOfferData& offer = *m_CurrentDailyOffers.at(slot);
    if (!offer.m_IsFree) {
        CurrencyManager& wallet = *CurrencyManager::Instance();
        // Worked out before the slot is marked, so an offer does not lower its own price.
        const int price = GetPrice(offer);
        // Too little currency ends the purchase with nothing spent, given or marked.
        if (!wallet.HasCurrency(GameCurrencyType::Hard, price)) return RefreshDailyOffers();
        wallet.SpendCurrency(GameCurrencyType::Hard, price, TrackingCurrencyPlacement::Daily_Offer, offer.m_Key);
    }
    // The position is read while the entry is still on the panel, as a new draw further down
    // clears it.
    offer.GiveReward(Vec2(Panel().GetDailyOfferUI(slot).Object().Position()));
    MarkTaken(slot);
    // A new set of gifts alone could be taken and drawn again without end.
    if (TakenCount() == Count(m_CurrentDailyOffers) && HasAnythingToSell()) RerollDailyOffers();
    RefreshDailyOffers();
}

bool DailyOffers::HasFreeOffer() const {
    return std::ranges::any_of(m_CurrentDailyOffers,
                               [](const auto& entry) { return entry.second->m_IsFree && !IsTaken(entry.first); });
}

int DailyOffers::TakenCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_CurrentDailyOffers, [](const auto& entry) { return IsTaken(entry.first); }));
}

// Looks through the whole pool and not just the current slots: one paid offer that is eligible now
// is enough.
bool DailyOffers::HasAnythingToSell() const {
    return std::ranges::any_of(m_DailyOffers,
                               [](const DailyOfferData* offer) { return !offer->m_IsFree && offer->IsElligible(); });
}

float DailyOffers::GetDailyOfferPromo() const {
    // The first offer sells at full price. The number taken cannot exceed the offer count, so the
    // check in Describe keeps this below 1.
    return m_DailyOfferDiscount * static_cast<float>(TakenCount());
}

int DailyOffers::GetPrice(const DailyOfferData& offer) const {
    return RoundToInt(static_cast<float>(offer.m_HCPrice) * (1 - GetDailyOfferPromo()));
}

}  // namespace brindlemar
