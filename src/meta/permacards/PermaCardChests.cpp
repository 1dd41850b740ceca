#include "meta/permacards/PermaCardChests.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardCollection.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/permacards/PermaCardSlots.h"
#include "ui/permacards/PanelUI_PermaCard.h"

namespace brindlemar {

void PermaCardChests::ChestOffer::Describe(Fields& fields) {
    fields.Required("price", m_Price);
    fields.Required("amount", m_Amount);
}

void PermaCardChests::ChestOffer::Buy(TrackingCurrencyPlacement placement) const {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    if (!wallet.HasCurrency(GameCurrencyType::Hard, m_Price)) return;
    wallet.SpendCurrency(GameCurrencyType::Hard, m_Price, placement);
    PermaCardManager::Instance()->OfferCards(m_Amount);
}

void PermaCardChests::Describe(Fields& fields) {
    fields("collection", m_Collection);
    fields("slots", m_Slots);
    fields.Required("smallChest", m_SmallChest);
    fields.Required("bigChest", m_BigChest);
    fields("refundOldKeys", m_RefundOldKeys);
}

void PermaCardChests::BuySmall() const {
    m_SmallChest.Buy(TrackingCurrencyPlacement::Perk_Small_Chest);
}

void PermaCardChests::BuyBig() const {
    m_BigChest.Buy(TrackingCurrencyPlacement::Perk_Big_Chest);
}

void PermaCardChests::RefreshButtons() const {
    const auto eligibleCount = std::ranges::count_if(m_Collection->Cards(), &PermaCardData::IsElligible);
    const auto refresh = [eligibleCount](const ChestOffer& chest, auto refreshButton) {
        const bool isMax = chest.m_Amount > eligibleCount;
        const bool isAffordable = CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, chest.m_Price);
        std::invoke(refreshButton, PermaCardPanel(), !isMax && isAffordable,
                    isMax ? GetTranslation("perk_max") : std::to_string(chest.m_Price));
    };
    refresh(m_SmallChest, &PanelUI_PermaCard::RefreshSmallChestButton);
    refresh(m_BigChest, &PanelUI_PermaCard::RefreshBigChestButton);
}

void PermaCardChests::RefundOldKeys() const {
    SaveManager& save = *SaveManager::Instance();
    bool hasRefunded = false;
    for (const std::string& key : m_RefundOldKeys) {
        if (save.IsPermaCardUnlocked(key)) {
            for (int level = save.GetShardableLevel(key); level >= 0; --level) {
                CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::Hard, m_SmallChest.m_Price,
                                                          TrackingCurrencyPlacement::Refund);
            }
            save.ClearPermaCard(key);
            hasRefunded = true;
        }
        for (int slot = 0; slot < m_Slots->SavedCount(); ++slot) {
            if (save.GetPermaCardOnSlot(slot) == key) save.SetPermaCardOnSlot(slot, "");
        }
    }
    if (hasRefunded) save.ForceSave();
}

}  // namespace brindlemar
