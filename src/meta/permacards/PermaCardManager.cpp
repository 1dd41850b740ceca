/*
 * Coordinates permanent cards between the save, the collection, the slots, the chests and their
 * views. OnWake prepares the tab, settles refunds, loads the cards and fills the views before it
 * starts listening for events. Cards reach the player through GiveCards, either straight from
 * GiftCards or by way of an offer kept in m_OfferCards until it is claimed. The button handlers
 * mostly pass their work on to the slots and chests. Changes to cards are followed by a refresh of
 * the views that depend on them.
 */
#include "meta/permacards/PermaCardManager.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/data/weapons/WeaponMode.h"
#include "foundation/localization/Texts.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardChests.h"
#include "meta/permacards/PermaCardCollection.h"
#include "meta/permacards/PermaCardSlots.h"
#include "meta/rewards/AdManager.h"
#include "run/GameManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/permacards/PanelUI_PermaCard.h"
#include "ui/permacards/PermaCardPopup.h"
#include "ui/permacards/PermaCardUnlockView.h"

namespace brindlemar {
namespace {

// Indexed by the numeric value of CardRarity, so the order must follow that enum.
constexpr std::string_view kRarityLocKeys[] = {"l_common", "l_rare", "l_legendary"};

bool ModeHasPermaCards() {
    return ConfiguredWeaponMode() != WeaponMode::WEAPON_SHARDABLE;
}

}  // namespace

void PermaCardManager::Describe(Fields& fields) {
    fields.Required("featureUnlock", m_FeatureUnlock);
    fields("rarityColors", m_RarityColors);
    fields.Check("rarityColors", Count(m_RarityColors) == Count(kRarityLocKeys), "needs a colour for each rarity");
    fields("collection", m_Collection);
    fields("slots", m_Slots);
    fields("chests", m_Chests);
}

void PermaCardManager::OnWake() {
    // Comes first because it can unlock the feature, which the refund below depends on.
    InitTab();
    // Runs before the slots are first drawn, so that they no longer show retired cards.
    if (m_FeatureUnlock.IsUnlocked()) m_Chests->RefundOldKeys();
    m_Collection->Load();
    InitInventory();
    m_Slots->InitActiveUI();
    m_Chests->RefreshButtons();
    m_Slots->RefreshHighlights();

    Listen(GameManager::Instance()->onEvolve, [this](int, int, int) { OnEvolve(); });
    // Listening starts after the setup, so refunds paid above do not trigger a refresh of views
    // that are not filled yet.
    Listen(CurrencyManager::Instance()->onCurrencyChanged, this, &PermaCardManager::OnCurrencyChanged);
    Listen(PreparationView::Instance()->onPanelChanged, [this](PreparationView::Panel panel) {
        // Moving to another panel drops an equip that is still waiting for a slot to be chosen.
        if (panel != PreparationView::Panel::PERMA_CARD) m_Slots->CancelPending();
    });
}

void PermaCardManager::OnStart() {
    if (!m_FeatureUnlock.IsUnlocked()) return;
    // Equipped cards take effect in the menu as well; ApplyPermaCardsOnCharacter applies them to
    // the hero separately.
    for (const PermaCardData* card : m_Slots->EquippedCards()) card->ApplyOnPrepa();
}

void PermaCardManager::InitTab() const {
    PreparationView& menu = *PreparationView::Instance();
    menu.EnablePermaCardButton(ModeHasPermaCards());
    if (!ModeHasPermaCards()) return;
    if (m_FeatureUnlock.UnlockIfReached()) {
        menu.UnlockPermaCardButton();
    } else {
        // Ages count from 0 in the data, so an index of 2 is labelled as age 3.
        menu.LockPermaCardButton(Labelled("l_age", m_FeatureUnlock.m_AgeIndex + 1));
    }
}

void PermaCardManager::InitInventory() const {
    const auto& cards = m_Collection->Cards();
    for (int i = 0; i < Count(cards); ++i) {
        // The slot has to exist before a card is put in it. Slot i holds card i of the sorted
        // collection, which GiveCards relies on when it updates a single card.
        PermaCardPanel().RegisterInventorySlot(static_cast<int>(cards[i]->m_CardRarity));
        PermaCardPanel().SetInventoryCard(i, *cards[i]);
    }
}

void PermaCardManager::OnEvolve() const {
    // Once the feature is unlocked the tab no longer changes with the age, so later evolutions are
    // ignored.
    if (!m_FeatureUnlock.IsUnlocked()) InitTab();
}

void PermaCardManager::OnCurrencyChanged(GameCurrencyType type) const {
    // Chest prices are in hard currency, so changes in other currencies need no refresh here.
    if (type != GameCurrencyType::Hard) return;
    m_Slots->RefreshActiveUI();
    m_Chests->RefreshButtons();
}

bool PermaCardManager::IsUnlocked() const {
    return ModeHasPermaCards() && m_FeatureUnlock.IsUnlocked();
}

bool PermaCardManager::AreAllMaxedOut() const {
    return GetLockedCount() == 0 && std::ranges::all_of(m_Collection->Cards(), &PermaCardData::IsMax);
}

int PermaCardManager::GetLockedCount() const {
    const auto& cards = m_Collection->Cards();
    return Count(cards) - static_cast<int>(std::ranges::count_if(cards, &PermaCardData::IsUnlocked));
}

const PermaCardData* PermaCardManager::GetPermaCard(std::string_view key) const {
    return m_Collection->Find(key);
}

Color PermaCardManager::GetRarityColor(PermaCardData::CardRarity rarity) const {
    return m_RarityColors[static_cast<int>(rarity)];
}

std::string PermaCardManager::GetRarityStr(PermaCardData::CardRarity rarity) const {
    return Colored(GetTranslation(kRarityLocKeys[static_cast<int>(rarity)]), GetRarityColor(rarity));
}

void PermaCardManager::ApplyPermaCardsOnCharacter(CombatUnit_Character& hero) const {
    for (const PermaCardData* card : m_Slots->EquippedCards()) card->ApplyOnLaunch(hero);
}

void PermaCardManager::GiftCards(int count) {
    const std::vector<const PermaCardData*> cards = m_Collection->Draw(count);
    for (const PermaCardData* card : cards) {
        PopupManager::Instance()->RegisterPermaCardUnlockPopup(GetTranslation(m_FeatureUnlock.m_UnlockHeaderLocKey),
                                                               GetTranslation(m_FeatureUnlock.m_UnlockDescLocKey),
                                                               *card);
    }
    // The cards are given at once, without waiting for the popups to be closed. A card drawn twice
    // has two popups.
    GiveCards(cards);
}

void PermaCardManager::OfferCards(int count) {
    PermaCardUnlockView& view = *PermaCardUnlockView::Instance();
    view.Clear();
    // Replaces the previous offer. Nothing is owned yet: the cards are given when
    // OnClaimOfferButton runs.
    m_OfferCards = m_Collection->Draw(count);
    view.Show();
    view.Play(m_OfferCards);
}

void PermaCardManager::GiveCards(const std::vector<const PermaCardData*>& cards) {
    for (const PermaCardData* card : cards) {
        // Evaluated per card, so duplicates within one batch work: for a new card drawn twice, the
        // first copy unlocks it and the second adds a shard. The saturating sum stops at the
        // type's limit instead of wrapping around.
        if (card->IsUnlocked()) {
            card->SetShardCount(SaturatingAdd(card->GetShardCount(), 1));
            continue;
        }
        card->Unlock();
        PermaCardPanel().SetInventoryCard(m_Collection->IndexOf(*card), *card);
        onPermaCardUnlock.Raise(card->m_Key);
    }
    RefreshCards();
    // New shards can make a card ineligible, which may turn a chest button to "Max".
    m_Chests->RefreshButtons();
    m_Slots->RefreshHighlights();
}

void PermaCardManager::RefreshCards() const {
    m_Slots->RefreshActiveUI();
    PermaCardPanel().RefreshInventory();
}

void PermaCardManager::OnPermaCardTap(const PermaCardData& card) {
    PermaCardPopup::Instance()->Init(card, m_Slots->IsEquipped(card));
    PermaCardPopup::Instance()->Show();
}

void PermaCardManager::OnEquipButton(const PermaCardData& card) {
    PermaCardPopup::Instance()->Hide();
    m_Slots->Equip(card);
}

void PermaCardManager::OnActiveEquipButton(int slot) {
    m_Slots->EquipPendingOn(slot);
}

void PermaCardManager::OnEvolveButton(const PermaCardData& card) {
    // A tap on a card that can't be upgraded changes nothing.
    if (!card.IsUpgradable()) return;
    card.LevelUp();
    SaveManager::Instance()->ForceSave();
    // An equipped card is applied again so that its new level counts in the menu straight away.
    if (m_Slots->IsEquipped(card)) card.ApplyOnPrepa();
    PermaCardPopup::Instance()->Refresh();
    RefreshCards();
}

void PermaCardManager::OnActiveSlotUnlock() {
    m_Slots->BuySlot();
}

void PermaCardManager::OnSmallChestButton() {
    m_Chests->BuySmall();
}

void PermaCardManager::OnBigChestButton() {
    m_Chests->BuyBig();
}

void PermaCardManager::OnClaimOfferButton() {
    GiveCards(m_OfferCards);
}

void PermaCardManager::OnRerollOfferButton() {
    AdManager::Instance()->ShowRV("PermaCardReroll", [this](bool isGranted) {
        // The new offer has as many cards as the old one. Without a granted reward the current
        // offer stays and can still be claimed.
        if (isGranted) OfferCards(Count(m_OfferCards));
    });
}

}  // namespace brindlemar
