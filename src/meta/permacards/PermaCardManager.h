#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/SingletonMB.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/records/FeatureUnlock.h"

namespace brindlemar {

class CombatUnit_Character;
class PermaCardChests;
class PermaCardCollection;
class PermaCardSlots;
enum class GameCurrencyType;

/// Owns the permanent cards: collected between runs, equipped on a few slots, at work in every run. It is the front
/// of the collection, the slots and the chests beside it, and keeps the gate of the whole feature.
class PermaCardManager : public SingletonMB<PermaCardManager> {
public:
    /// With the card's key.
    Event<const std::string&> onPermaCardUnlock;

    void Describe(Fields& fields) override;

    /// Never in the mode `WEAPON_SHARDABLE`.
    bool IsUnlocked() const;
    bool AreAllMaxedOut() const;
    int GetLockedCount() const;
    /// An unknown key is reported and gives null.
    const PermaCardData* GetPermaCard(std::string_view key) const;
    Color GetRarityColor(PermaCardData::CardRarity rarity) const;
    /// The rarity's name in its colour.
    std::string GetRarityStr(PermaCardData::CardRarity rarity) const;

    void ApplyPermaCardsOnCharacter(CombatUnit_Character& hero) const;
    /// Draws cards and gives them at once, each with a popup.
    void GiftCards(int count);
    /// Draws cards and reveals them, for the player to claim or reroll.
    void OfferCards(int count);

    void OnPermaCardTap(const PermaCardData& card);
    void OnEquipButton(const PermaCardData& card);
    void OnActiveEquipButton(int slot);
    void OnEvolveButton(const PermaCardData& card);
    void OnActiveSlotUnlock();
    void OnSmallChestButton();
    void OnBigChestButton();
    void OnClaimOfferButton();
    void OnRerollOfferButton();

private:
    void OnWake() override;
    void OnStart() override;
    void InitTab() const;
    void InitInventory() const;
    void OnEvolve() const;
    void OnCurrencyChanged(GameCurrencyType type) const;
    void GiveCards(const std::vector<const PermaCardData*>& cards);
    void RefreshCards() const;

    FeatureUnlock m_FeatureUnlock;
    /// By rarity.
    std::vector<Color> m_RarityColors;
    Handle<PermaCardCollection> m_Collection;
    Handle<PermaCardSlots> m_Slots;
    Handle<PermaCardChests> m_Chests;

    std::vector<const PermaCardData*> m_OfferCards;
};

}  // namespace brindlemar
