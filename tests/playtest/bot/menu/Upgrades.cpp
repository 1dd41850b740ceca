/*
 * Decides what to buy in the upgrade and evolution tabs and taps the buttons for it. Purchases
 * lists what is on sale, each with its button, price and gain; BuyBest weighs gain against price,
 * while BuyCheapest looks at the price alone. KeepBuying repeats either of them for as long as
 * coins are spent, and the list is built anew each time because levels and prices change. In
 * WEAPON_SHARDABLE mode there is no such list, and the coins go to summons instead.
 */
#include <optional>

#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

// Serves as the index of the life button too, which comes right after those of the weapon slots.
constexpr int kSlots = 3;
constexpr std::string_view kUpgradeButton = "UpgradeButton.OnButton";
/// The player saves up for what this many more runs would pay for.
constexpr int kPatienceInRuns = 5;
/// How much a tenth more life helps, next to a tenth more damage.
constexpr float kLifeWorth = 0.3f;
/// What a purchase that must be saved up for counts for, next to one that can be made now.
constexpr float kWorthOfWaiting = 0.8f;

struct Purchase {
    /// Among the tab's upgrade buttons: the weapon slots, then life.
    int button;
    int price;
    /// As a share of the hero's present strength.
    float gain;
};

int Coins() {
    return CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Soft);
}

// With 200 coins and an income of 60, prices up to 200 + 5 * 60 = 500 are within reach; with no
// income, only what the coins cover now. The sum is made in 64 bits so that large amounts do not
// overflow.
bool IsWithinReach(int price, int income) {
    return price <= std::int64_t{Coins()} + std::int64_t{kPatienceInRuns} * income;
}

// Holds only while there is an income to count on, the separate evolve currency is switched off
// and the evolve price is within reach.
bool IsSavingToEvolve(int income) {
    return income > 0 && !RemoteClasses::EvolveCurrency::GetConfig().enableSystem &&
           IsWithinReach(UpgradeManager::Instance()->GetEvolvePrice(), income);
}

bool IsMode(WeaponMode mode) {
    return UpgradeManager::Instance()->GetWeaponMode() == mode;
}

/// None while the slot is locked.
std::optional<int> SlotLevel(int slot) {
    const SaveManager& save = *SaveManager::Instance();
    const GameManager& game = *GameManager::Instance();
    // Variant slots keep their level by world and slot, whereas in the other modes the level
    // belongs to the weapon's key.
    if (IsMode(WeaponMode::WEAPON_VARIANT)) {
        if (!save.IsWeaponVariantSlotUnlocked(game.GetWorldIndex(), slot)) return std::nullopt;
        return save.GetWeaponVariantSlotLevel(game.GetWorldIndex(), slot);
    }
    const WeaponData& weapon = *game.GetWorld().m_Weapons[slot];
    return weapon.IsUnlocked() ? std::optional(save.GetWeaponLevel(weapon.m_Key)) : std::nullopt;
}

std::vector<Purchase> WeaponPurchases() {
    const GameManager& game = *GameManager::Instance();
    std::vector<Purchase> purchases;
    float power = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const WeaponSlotBalance balance{game.GetWorldIndex(), slot};
        const std::optional<int> level = SlotLevel(slot);
        // A locked slot is offered at its unlock price, with its whole level 0 power as the gain.
        // It adds nothing to the present power.
        if (!level) {
            purchases.push_back({slot, balance.UnlockPrice(), balance.Power(0)});
            continue;
        }
        power += balance.Power(*level);
        // Comes after the sum, because a weapon at its highest level still counts towards the
        // present power though it has nothing left to sell.
        if (IsMode(WeaponMode::CONTROL) &&
            UpgradeManager::Instance()->IsWeaponLevelMax(*game.GetWorld().m_Weapons[slot]))
            continue;
        purchases.push_back({slot, balance.UpgradePrice(*level), balance.Power(*level + 1) - balance.Power(*level)});
    }
    // Has to wait until all slots are summed. With powers of 30 and 10, an upgrade that adds 4
    // becomes 4 / 40 = 0.1.
    for (Purchase& purchase : purchases) purchase.gain /= power;
    return purchases;
}

/// The weapons' upgrades, then the life's.
std::vector<Purchase> Purchases() {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    std::vector<Purchase> purchases = WeaponPurchases();
    if (!upgrades.IsLifeLevelMax()) {
        const int level = SaveManager::Instance()->GetCharacterLifeLevel(GameManager::Instance()->GetWorld().m_Key);
        // Life that goes from 100 to 110 is a gain of 0.1, which kLifeWorth turns into 0.03 on the
        // scale of the weapons.
        const float gain = upgrades.GetLife(level + 1) / upgrades.GetLife() - 1;
        purchases.push_back({kSlots, upgrades.GetLifePrice(), gain * kLifeWorth});
    }
    return purchases;
}

// The best is the one with the most gain per coin. With 150 coins, a gain of 0.10 for 100 scores
// 0.0010; a gain of 0.24 for 200 scores 0.0012 * 0.8 = 0.00096, as it must be waited for, and
// loses. None when nothing is within reach.
std::optional<Purchase> BestPurchase(int income) {
    std::vector<Purchase> purchases = Purchases();
    std::erase_if(purchases, [income](const Purchase& purchase) { return !IsWithinReach(purchase.price, income); });
    if (purchases.empty()) return std::nullopt;
    return std::ranges::max(purchases, {}, [](const Purchase& purchase) {
        return purchase.gain / purchase.price * (purchase.price <= Coins() ? 1 : kWorthOfWaiting);
    });
}

/// Taps the buttons that buy upgrades, one at a time, as long as each takes coins.
template <class BuyOne>
void KeepBuying(MenuHand& hand, BuyOne buyOne) {
    // A tap that goes through without lowering the coins ends the loop, which could otherwise go
    // on for ever. The coins are read again after the popups are closed, so that each purchase is
    // compared with the latest amount.
    for (int coins = Coins(); buyOne() && Coins() < coins; coins = Coins()) hand.ClosePopups();
}

bool BuyBest(MenuHand& hand, int income) {
    if (!IsMode(WeaponMode::WEAPON_SHARDABLE)) {
        const std::optional<Purchase> best = BestPurchase(income);
        // When the best purchase is still too dear, nothing is bought in its place: this is how
        // the coins are saved up.
        return best && best->price <= Coins() && hand.Tap(kUpgradeButton, best->button);
    }
    return hand.Tap("PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton");
}

bool BuyCheapest(MenuHand& hand) {
    if (IsMode(WeaponMode::WEAPON_SHARDABLE)) return hand.Tap("PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton");
    const std::vector<Purchase> purchases = Purchases();
    if (purchases.empty()) return false;
    // Among equal prices the first in the list wins, so a weapon slot goes before life.
    const Purchase& cheapest = std::ranges::min(purchases, {}, &Purchase::price);
    return cheapest.price <= Coins() && hand.Tap(kUpgradeButton, cheapest.button);
}

/// Spends the gems on the summons of the strongest weapons while they last.
void SummonWithGems(MenuHand& hand) {
    while (hand.Tap("PanelUI_Upgrade.OnWeaponShardablePremiumInvokeButton")) hand.ClosePopups();
}

}  // namespace

void Evolve(MenuHand& hand) {
    // The evolve button sits in a tab of its own in this mode, and otherwise in a part of the
    // upgrade tab. No price is checked here, as a disabled button refuses the tap.
    if (IsMode(WeaponMode::WEAPON_SHARDABLE)) {
        if (hand.OpenTab("PreparationView.OnEvolutionButton")) hand.Tap("PanelUI_Evolution.OnEvolveButton");
    } else if (hand.OpenTab("PreparationView.OnUpgradeButton") &&
               hand.Tap("PanelUI_Upgrade.OnEvolutionSubPanelButton")) {
        hand.Tap("SubPanelUI_Evolution.OnEvolveButton");
    }
}

void BuyUpgrades(MenuHand& hand, int income) {
    if (!hand.OpenUpgrades()) return;
    // Gems are spent before the test for saving, which holds back only the coins.
    SummonWithGems(hand);
    if (IsSavingToEvolve(income)) return;
    KeepBuying(hand, [&] { return BuyBest(hand, income); });
}

void BuyCheapestUpgrades(MenuHand& hand) {
    if (!hand.OpenUpgrades()) return;
    SummonWithGems(hand);
    KeepBuying(hand, [&] { return BuyCheapest(hand); });
}

}  // namespace brindlemar
