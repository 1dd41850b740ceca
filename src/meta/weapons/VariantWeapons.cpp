/*
 * Runs the weapon mode in which payments open and raise the slots of the current world, each
 * payment drawing weapons whose tier index equals the slot number. A tap goes through Invoke,
 * which prices the slot, pays, draws, hands out shards and opens the reveal; its callback then
 * plays the upgrade animations. Slot levels and unlocks are read from the save for each use, so
 * nothing here has to be kept in step with it. Init has to come before a refresh, because it
 * registers the widget groups that the refreshes look up by world.
 */
#include "meta/weapons/VariantWeapons.h"

#include "engine/Random.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Localization.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/LifeUpgrade.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/upgrades/UpgradePurchase.h"
#include "meta/weapons/WeaponCollection.h"
#include "run/GameManager.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/weapons/SubPanelUI_WeaponVariant.h"
#include "ui/weapons/WeaponShardablePopup.h"
#include "ui/weapons/WeaponVariantAgeUI.h"
#include "ui/weapons/WeaponVariantSlotUI.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponVariant;
using WeaponCollection::kSlotCount;

// Zero-based, so this is the last of the three slots. It costs hard currency only while the
// config's premiumWithHC is set; otherwise it is priced like the other two.
constexpr int kPremiumSlot = 2;

/// The next payment into a slot of the current world.
struct Payment {
    bool unlocksSlot;
    GameCurrencyType currency;
    int price;
};

SubPanelUI_WeaponVariant& SubPanel() {
    return UpgradeManager::Instance()->GetUpgradePanel().GetWeaponVariantSubPanel();
}

int WorldIndex() {
    return GameManager::Instance()->GetWorldIndex();
}

int SlotLevel(int slot) {
    return SaveManager::Instance()->GetWeaponVariantSlotLevel(WorldIndex(), slot);
}

// Both the button and Invoke take their price from here, so what is shown is what gets charged. A
// locked slot yields its unlock price, an open one its upgrade price. The soft upgrade price
// depends on the slot's level, while the hard one is a single config value for all levels.
Payment NextPayment(int slot) {
    const auto& config = WeaponVariant::GetConfig();
    const bool isLocked = !SaveManager::Instance()->IsWeaponVariantSlotUnlocked(WorldIndex(), slot);
    if (slot == kPremiumSlot && config.premiumWithHC) {
        return {isLocked, GameCurrencyType::Hard,
                isLocked ? config.premiumHCUnlockPrice : config.premiumHCUpgradePrice};
    }
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    return {isLocked, GameCurrencyType::Soft,
            isLocked ? upgrades.GetWeaponVariantUnlockPrice(WorldIndex(), slot)
                     : upgrades.GetWeaponVariantUpgradePrice(WorldIndex(), SlotLevel(slot), slot)};
}

// Does not check the balance; Invoke does that first. The payment must have been computed before
// this call, since unlocking or raising the slot changes what NextPayment returns.
void Pay(const Payment& payment, int slot) {
    using enum TrackingCurrencyPlacement;
    // Only an unlock paid in soft currency is tracked as Weapon_Unlock; every other payment is
    // tracked as Weapon_Upgrade.
    const bool countsAsUnlock = payment.unlocksSlot && payment.currency == GameCurrencyType::Soft;
    CurrencyManager::Instance()->SpendCurrency(payment.currency, payment.price,
                                               countsAsUnlock ? Weapon_Unlock : Weapon_Upgrade);
    if (payment.unlocksSlot) {
        SaveManager::Instance()->UnlockWeaponVariantSlot(WorldIndex(), slot);
    } else {
        SaveManager::Instance()->SetWeaponVariantSlotLevel(WorldIndex(), slot, SaturatingAdd(SlotLevel(slot), 1));
    }
}

}  // namespace

// A locked slot 0 marks a world that has not been set up. It is then opened for free and given the
// world's first weapon, if there is one. Later calls find the slot open and leave the player's
// choice alone, and go straight to building the widgets.
void VariantWeapons::InitWeaponVariant() {
    SaveManager& save = *SaveManager::Instance();
    if (!save.IsWeaponVariantSlotUnlocked(WorldIndex(), 0)) {
        save.UnlockWeaponVariantSlot(WorldIndex(), 0);
        if (!WeaponCollection::All().empty()) WeaponCollection::Equip(*WeaponCollection::All().front(), 0);
        save.ForceSave();
    }
    InitWeaponVariantUI();
}

void VariantWeapons::InitWeaponVariantUI() {
    const GameManager& game = *GameManager::Instance();
    const int worldCount = Count(game.GetWorlds());
    // Dropping the old groups first lets this run again without doubling them.
    SubPanel().ClearWeaponVariantAges();
    for (int world = 0; world < worldCount; ++world) {
        WeaponVariantAgeUI& group = SubPanel().RegisterWeaponVariantAge();
        DescribeAge(group, world);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Slots count from 0 in code and from 1 on screen, so slot 0 reads as 1.
            group.RegisterSlot(slot, ReplaceAll(GetTranslation("l_weapon"), "{SlotIndex}", std::to_string(slot + 1)));
        }
        for (const WeaponShardableData* weapon : game.GetWorld(world).m_WeaponShardables) {
            // The tier index doubles as the slot index, so it has to lie between 0 and kSlotCount
            // - 1.
            group.GetSlotUI(weapon->m_TierIndex).RegisterShardableWeapon(*weapon, world);
        }
        group.Refresh();
    }
    // Needs a loop of its own: AgeAtPosition may name any world, so all groups must be registered
    // before the first is moved. Going up from position 0 leaves the groups already placed where
    // they are.
    for (int position = 0; position < worldCount; ++position) {
        SubPanel().GetWeaponVariantAgeUI(AgeAtPosition(position)).Object().SetSiblingIndex(position);
    }
}

void VariantWeapons::RefreshWeaponVariantUI() {
    SubPanel().SetLife(UpgradeManager::Instance()->GetFormatedLife());
    SubPanel().RefreshLifeButton(LifeUpgrade::Offer());
    SubPanel().GetWeaponVariantAgeUI(WorldIndex()).Refresh();
    RefreshWeaponVariantInvokeButtons();
}

// Covers all three slots, since one payment can change what the player can afford on the others.
void VariantWeapons::RefreshWeaponVariantInvokeButtons() {
    const WeaponVariantAgeUI& group = SubPanel().GetWeaponVariantAgeUI(WorldIndex());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto [unlocksSlot, currency, price] = NextPayment(slot);
        group.GetSlotUI(slot).RefreshInvokeButton(CurrencyManager::Instance()->GetCurrencyIcon(currency),
                                                  PricedOffer(unlocksSlot ? "l_unlock" : "l_invoke", price, currency));
    }
}

void VariantWeapons::OnTabOpened() {
    SubPanel().ResetWeaponVariantScrollPos();
    RefreshWeaponVariantUI();
}

void VariantWeapons::Invoke(int slot) {
    const Payment payment = NextPayment(slot);
    if (CurrencyManager::Instance()->HasCurrency(payment.currency, payment.price)) {
        Pay(payment, slot);
        InvokeWeaponVariant(slot, WeaponVariant::GetConfig().invokeShardCount);
    }
    // Also runs when the player could not pay, which brings the buttons back in line with the
    // current balance.
    RefreshWeaponVariantInvokeButtons();
}

// Draws with replacement, so one weapon can come up several times. If a locked weapon A is drawn
// as A, A, B, the first A is marked new and the second is not, yet both give a shard. A tier
// without weapons ends the loop at once and leaves the reveal empty.
void VariantWeapons::InvokeWeaponVariant(int tier, int count) {
    WeaponCollection::Weapons pool = WeaponCollection::All();
    std::erase_if(pool, [tier](const WeaponShardableData* weapon) { return weapon->m_TierIndex != tier; });

    RevealedWeapons drawn;
    while (!pool.empty() && Count(drawn) < count) {
        const WeaponShardableData* weapon = Random::Pick(pool);
        // isNew has to be read before the unlock below, or no draw would count as new.
        drawn.push_back({.weapon = weapon, .isNew = !weapon->IsUnlocked()});
        if (weapon->IsUnlocked()) continue;
        // A new weapon is equipped only on an empty slot, so a draw does not replace the player's
        // choice.
        if (!WeaponCollection::InSlot(tier)) WeaponCollection::Equip(*weapon, tier);
        WeaponCollection::Unlock(*weapon);
    }
    // Before the shards, so that the widgets have them still to show when the reveal closes.
    RefreshWeaponVariantUI();
    for (const RevealedWeapon& draw : drawn) WeaponCollection::GiveShard(*draw.weapon);
    Reveal(drawn, &OnWeaponVariantInvokeDone);
}

void VariantWeapons::OnWeaponVariantInvokeDone() {
    SubPanel().ResetWeaponVariantScrollPos();
    PlayUpgradeWeaponVariantUI();
}

void VariantWeapons::PlayUpgradeWeaponVariantUI() {
    for (int world = 0; world < Count(GameManager::Instance()->GetWorlds()); ++world) {
        SubPanel().GetWeaponVariantAgeUI(world).PlayUpgrade();
    }
}

// The slot follows from the weapon's tier, so a weapon cannot land on another tier's slot.
void VariantWeapons::Equip(const WeaponShardableData& weapon) {
    WeaponCollection::Equip(weapon, weapon.m_TierIndex);
    WeaponShardablePopup::Instance()->Hide();
    RefreshWeaponVariantUI();
}

}  // namespace brindlemar
