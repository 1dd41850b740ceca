/*
 * Sells permanent cards for hard currency and pays back retired ones. A purchase goes from the
 * wallet to PermaCardManager, which draws the cards and shows them as an offer. RefreshButtons
 * derives each chest's state from the wallet and from how many cards are still eligible, so it has
 * to run again whenever either changes. The refund works on the save by key and does not need the
 * collection to be loaded.
 */
#include "meta/permacards/PermaCardChests.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardCollection.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/permacards/PermaCardSlots.h"
#include "run/GameManager.h"
#include "ui/permacards/PanelUI_PermaCard.h"

namespace brindlemar {
namespace {

void BuyChest(int price, int amount, TrackingCurrencyPlacement placement) {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // A purchase the wallet can't cover ends here, before anything is spent or drawn.
    if (!wallet.HasCurrency(GameCurrencyType::Hard, price)) return;
    wallet.SpendCurrency(GameCurrencyType::Hard, price, placement);
    PermaCardManager::Instance()->OfferCards(amount);
}

}  // namespace

void PermaCardChests::Describe(Fields& fields) {
    fields("collection", m_Collection);
    fields("slots", m_Slots);
    fields.Required("smallChestPrice", m_SmallChestPrice);
    fields.Required("smallChestAmount", m_SmallChestAmount);
    fields.Required("bigChestPrice", m_BigChestPrice);
    fields.Required("bigChestAmount", m_BigChestAmount);
    fields("refundOldKeys", m_RefundOldKeys);
}

void PermaCardChests::BuySmall() const {
    BuyChest(m_SmallChestPrice, m_SmallChestAmount, TrackingCurrencyPlacement::Perk_Small_Chest);
}

void PermaCardChests::BuyBig() const {
    BuyChest(m_BigChestPrice, m_BigChestAmount, TrackingCurrencyPlacement::Perk_Big_Chest);
}

void PermaCardChests::RefreshButtons() const {
    const auto eligibleCount = std::ranges::count_if(m_Collection->Cards(), &PermaCardData::IsElligible);
    const auto refresh = [eligibleCount](int price, int amount, auto refreshButton) {
        // A chest is sold out once it holds more cards than are still eligible. With 2 eligible
        // cards, a chest of 3 reads "Max" and a chest of 2 still shows its price.
        const bool isMax = amount > eligibleCount;
        const bool isAffordable = CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, price);
        const std::string text =
            isMax ? "Max" : GameManager::Instance()->PriceText(std::to_string(price), isAffordable);
        std::invoke(refreshButton, PermaCardPanel(), !isMax && isAffordable, text);
    };
    refresh(m_SmallChestPrice, m_SmallChestAmount, &PanelUI_PermaCard::RefreshSmallChestButton);
    refresh(m_BigChestPrice, m_BigChestAmount, &PanelUI_PermaCard::RefreshBigChestButton);
}

void PermaCardChests::RefundOldKeys() const {
    SaveManager& save = *SaveManager::Instance();
    bool hasRefunded = false;
    for (const std::string& key : m_RefundOldKeys) {
        if (save.IsPermaCardUnlocked(key)) {
            // Levels count from 0 and the loop includes 0, so a card at level 2 pays three times:
            // with a small chest at 50, that is 150.
            for (int level = save.GetShardableLevel(key); level >= 0; --level) {
                CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::Hard, m_SmallChestPrice,
                                                          TrackingCurrencyPlacement::Refund);
            }
            // Clearing the card keeps the refund from being paid again on the next run.
            save.ClearPermaCard(key);
            hasRefunded = true;
        }
        // Retired keys are also taken out of the equipped slots, whether or not the card was
        // refunded.
        for (int slot = 0; slot < m_Slots->SavedCount(); ++slot) {
            if (save.GetPermaCardOnSlot(slot) == key) save.SetPermaCardOnSlot(slot, "");
        }
    }
    if (hasRefunded) save.ForceSave();
}

}  // namespace brindlemar
