#include "meta/weapons/VariantWeapons.h"

#include "engine/Random.h"
#include "engine/text/Strings.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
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
#include "engine/math/Numbers.h"
#include "ui/weapons/WeaponVariantSlotUI.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponVariant;
using WeaponCollection::kSlotCount;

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
    return std::max(SaveManager::Instance()->GetWeaponVariantSlotLevel(WorldIndex(), slot), 0);
}

Payment NextPayment(int slot) {
    const auto& config = WeaponVariant::GetConfig();
    const bool isLocked = !SaveManager::Instance()->IsWeaponVariantSlotUnlocked(WorldIndex(), slot);
    if (slot == kPremiumSlot && config.premiumWithHC) {
        return {isLocked, GameCurrencyType::Hard, isLocked ? config.premiumHCUnlockPrice : config.premiumHCUpgradePrice};
    }
    const WeaponSlotBalance balance{WorldIndex(), slot};
    return {isLocked, GameCurrencyType::Soft, isLocked ? balance.UnlockPrice() : balance.UpgradePrice(SlotLevel(slot))};
}

void Pay(const Payment& payment, int slot) {
    using enum TrackingCurrencyPlacement;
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

void VariantWeapons::Init() {
    SaveManager& save = *SaveManager::Instance();
    if (!save.IsWeaponVariantSlotUnlocked(WorldIndex(), 0)) {
        save.UnlockWeaponVariantSlot(WorldIndex(), 0);
        if (!WeaponCollection::All().empty()) WeaponCollection::Equip(*WeaponCollection::All().front(), 0);
        save.ForceSave();
    }
    BuildAges();
}

void VariantWeapons::BuildAges() {
    const GameManager& game = *GameManager::Instance();
    const int worldCount = Count(game.GetWorlds());
    SubPanel().ClearWeaponVariantAges();
    for (int world = 0; world < worldCount; ++world) {
        WeaponVariantAgeUI& group = SubPanel().RegisterWeaponVariantAge();
        DescribeAge(group, world);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            group.RegisterSlot(slot, ReplaceAll(GetTranslation("l_weapon"), "{SlotIndex}", std::to_string(slot + 1)));
        }
        for (const WeaponShardableData* weapon : game.GetWorld(world).m_WeaponShardables) {
            group.GetSlotUI(weapon->m_TierIndex).RegisterShardableWeapon(*weapon, world);
        }
        group.Refresh();
    }
    for (int position = 0; position < worldCount; ++position) {
        SubPanel().GetWeaponVariantAgeUI(AgeAtPosition(position)).Object().SetSiblingIndex(position);
    }
}

void VariantWeapons::Refresh() {
    SubPanel().SetLife(LifeUpgrade::FormatedLife());
    SubPanel().RefreshLifeButton(LifeUpgrade::Offer());
    SubPanel().GetWeaponVariantAgeUI(WorldIndex()).Refresh();
    RefreshInvokeButtons();
}

void VariantWeapons::RefreshInvokeButtons() {
    const WeaponVariantAgeUI& group = SubPanel().GetWeaponVariantAgeUI(WorldIndex());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto [unlocksSlot, currency, price] = NextPayment(slot);
        group.GetSlotUI(slot).RefreshInvokeButton(CurrencyManager::Instance()->GetCurrencyIcon(currency),
                                                  PricedOffer(unlocksSlot ? "l_unlock" : "l_invoke", price, currency));
    }
}

void VariantWeapons::OnTabOpened() {
    SubPanel().ResetWeaponVariantScrollPos();
    Refresh();
}

void VariantWeapons::Invoke(int slot) {
    const Payment payment = NextPayment(slot);
    if (CurrencyManager::Instance()->HasCurrency(payment.currency, payment.price)) {
        Pay(payment, slot);
        Draw(slot);
    }
    RefreshInvokeButtons();
}

void VariantWeapons::Draw(int tier) {
    WeaponCollection::Weapons pool = WeaponCollection::All();
    std::erase_if(pool, [tier](const WeaponShardableData* weapon) { return weapon->m_TierIndex != tier; });

    RevealedWeapons drawn;
    while (!pool.empty() && Count(drawn) < WeaponVariant::GetConfig().invokeShardCount) {
        const WeaponShardableData* weapon = Random::Pick(pool);
        drawn.push_back({.weapon = weapon, .isNew = !weapon->IsUnlocked()});
        if (weapon->IsUnlocked()) continue;
        if (!WeaponCollection::InSlot(tier)) WeaponCollection::Equip(*weapon, tier);
        WeaponCollection::Unlock(*weapon);
    }
    // Before the shards, so that the widgets have them still to show when the reveal closes.
    Refresh();
    for (const RevealedWeapon& draw : drawn) WeaponCollection::GiveShard(*draw.weapon);
    Reveal(drawn);
}

void VariantWeapons::OnInvokeDone() {
    SubPanel().ResetWeaponVariantScrollPos();
    for (int world = 0; world < Count(GameManager::Instance()->GetWorlds()); ++world) {
        SubPanel().GetWeaponVariantAgeUI(world).PlayUpgrade();
    }
}

void VariantWeapons::Equip(const WeaponShardableData& weapon) {
    WeaponCollection::Equip(weapon, weapon.m_TierIndex);
    WeaponShardablePopup::Instance()->Hide();
    Refresh();
}

}  // namespace brindlemar
