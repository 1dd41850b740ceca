/*
 * Spends gems on card slots and chests, levels up the cards and equips the best. The card tiles on
 * screen are the source of the card list, which RankedCards puts in order of preference.
 * CollectPermaCards ranks them after the spending, so that new cards are included, evolves what it
 * can, and then cuts the list to the number of slots.
 */
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pressable.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/save/SaveManager.h"
#include "meta/permacards/PermaCardSlots.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"
#include "ui/permacards/PermaCardUI.h"

namespace brindlemar {
namespace {

using Cards = std::vector<const PermaCardData*>;

constexpr std::string_view kTile = "PermaCardUI.OnButtonTap";
/// The best first; any other card comes after these.
constexpr std::string_view kFavourites[] = {"damage",     "attack-speed", "silver-per-wave", "piece-discount",
                                            "coin-bonus", "crit-chance",  "second-weapon",   "first-weapon",
                                            "life",       "third-weapon"};

const PermaCardData* CardOn(const Pressable& tile) {
    return tile.Object().GetAbove<PermaCardUI>()->GetData();
}

Cards RankedCards() {
    Cards cards;
    for (const Pressable* tile : MenuHand::Find(kTile)) {
        // Several tiles may show the same card, which is listed once.
        if (std::ranges::count(cards, CardOn(*tile)) == 0) cards.push_back(CardOn(*tile));
    }
    // The sort key is the position in kFavourites: a key that ends in "damage" gives 0, one in
    // "life" gives 8. Other cards get the end of the array and so come last, and the stable sort
    // leaves them in scene order.
    std::ranges::stable_sort(cards, {}, [](const PermaCardData* card) {
        return std::ranges::find_if(kFavourites, [card](std::string_view key) { return card->m_Key.ends_with(key); });
    });
    return cards;
}

// Looks the tiles up anew each time, after the popups that may cover them are closed.
bool OpenCard(MenuHand& hand, const PermaCardData& card) {
    hand.ClosePopups();
    return std::ranges::any_of(MenuHand::Find(kTile),
                               [&](const Pressable* tile) { return CardOn(*tile) == &card && hand.Tap(*tile); });
}

int SlotCount() {
    return Scenes::Root().GetAllBelow<PermaCardSlots>().front()->SavedCount();
}

bool IsOnSlot(const PermaCardData& card, int slot) {
    return SaveManager::Instance()->GetPermaCardOnSlot(slot) == card.m_Key;
}

/// The cards already on the slots stay there if they are among `best`.
void Equip(MenuHand& hand, const PermaCardData& card, const Cards& best) {
    // Ends as the last slot that holds none of the best cards. With A, B and C as the best and the
    // slots holding A, X and B, card C goes to slot 1, while A and B return early and stay.
    int spareSlot = 0;
    for (int slot = 0; slot < Count(best); ++slot) {
        if (IsOnSlot(card, slot)) return;
        if (std::ranges::none_of(best, [slot](const auto* kept) { return IsOnSlot(*kept, slot); })) spareSlot = slot;
    }
    if (OpenCard(hand, card) && hand.Tap("PermaCardPopup.OnEquipButton"))
        hand.Tap("PermaCardActiveSlotUI.OnEquipButton", spareSlot);
}

/// With a few cards to spare, the gems are kept for the next slot.
void SpendGems(MenuHand& hand) {
    constexpr std::string_view kBuySlot = "PermaCardActiveSlotUI.OnBuyButton";
    constexpr int kSpareCards = 2;
    // Asked again before every purchase. With 3 slots, 5 different cards are enough to want the
    // next slot; with 4 the gems go to chests, the big one first. If the slot is wanted but cannot
    // be bought yet, the loop ends and the gems are kept.
    const auto wantsSlot = [&] {
        return !MenuHand::Find(kBuySlot).empty() && Count(RankedCards()) >= SlotCount() + kSpareCards;
    };
    while (wantsSlot()
               ? hand.Tap(kBuySlot)
               : hand.Tap("PanelUI_PermaCard.OnBigChestButton") || hand.Tap("PanelUI_PermaCard.OnSmallChestButton"))
        hand.ClosePopups();
}

}  // namespace

void CollectPermaCards(MenuHand& hand) {
    if (!hand.OpenTab("PreparationView.OnPermaCardButton")) return;
    SpendGems(hand);
    Cards cards = RankedCards();
    for (const PermaCardData* card : cards) {
        while (card->IsUpgradable() && OpenCard(hand, *card) && hand.Tap("PermaCardPopup.OnEvolveButton")) continue;
    }
    // The minimum keeps resize from padding the list with null pointers when there are fewer cards
    // than slots.
    cards.resize(std::min(Count(cards), SlotCount()));
    for (const PermaCardData* card : cards) Equip(hand, *card, cards);
}

}  // namespace brindlemar
