#include "meta/weapons/ShardableWeapons.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/weapons/WeaponSummon.h"
#include "run/GameManager.h"
#include "run/tutorial/TutoManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/weapons/InvokeButton.h"
#include "ui/weapons/SubPanelUI_WeaponShardable.h"
#include "ui/weapons/WeaponShardableAgeUI.h"
#include "ui/weapons/WeaponShardablePopup.h"
#include "ui/weapons/WeaponShardableSlotUI.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponShardable;
using WeaponCollection::kSlotCount;

constexpr auto kPlacement = TrackingCurrencyPlacement::Weapon_Upgrade;

SubPanelUI_WeaponShardable& Area() {
    return UpgradeManager::Instance()->GetUpgradePanel().GetWeaponShardableSubPanel();
}

int WorldIndex() {
    return GameManager::Instance()->GetWorldIndex();
}

}  // namespace

void ShardableWeapons::Init() {
    if (m_Gate.UnlockIfReached()) {
        PreparationView::Instance()->UnlockUpgradeButton();
    } else {
        PreparationView::Instance()->LockUpgradeButton(Labelled("l_level", m_Gate.m_LevelIndex + 1));
    }

    const auto& weapons = WeaponCollection::All();
    const auto isEquiped = [](const WeaponShardableData* weapon) { return WeaponCollection::IsEquiped(*weapon); };
    if (!weapons.empty() && std::ranges::none_of(weapons, isEquiped)) WeaponCollection::Equip(*weapons.front(), 0);

    // A weapon still waiting for its slot belongs to the world that an evolve has just left.
    m_SelectedShardableWeapon = nullptr;
    BuildArea();
    RefreshNormalInvokeButton();
    RefreshPremiumInvokeButton();
}

void ShardableWeapons::BuildArea() {
    const GameManager& game = *GameManager::Instance();
    SubPanelUI_WeaponShardable& area = Area();
    area.ClearWeaponShardableSlots();
    for (int slot = 0; slot < kSlotCount; ++slot) area.RegisterWeaponShardableSlot(game.GetWorld().m_WeaponSlotSprite);

    area.ClearWeaponShardableAges();
    const int worldCount = Count(game.GetWorlds());
    for (int world = 0; world < worldCount; ++world) {
        WeaponShardableAgeUI& group = area.RegisterWeaponShardableAge();
        DescribeAge(group, world);
        for (const auto* weapon : game.GetWorld(world).m_WeaponShardables)
            group.RegisterShardableWeapon(*weapon, world);
    }
    for (int position = 0; position < worldCount; ++position) {
        area.GetWeaponShardableAgeUI(AgeAtPosition(position)).Object().SetSiblingIndex(position);
    }
}

void ShardableWeapons::Refresh() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        WeaponShardableSlotUI& slotUI = Area().GetWeaponShardableSlotUI(slot);
        slotUI.EnableEquipButton(m_SelectedShardableWeapon != nullptr);
        slotUI.SetWeaponShardable(WeaponCollection::InSlot(slot), WorldIndex());
    }
    Area().GetWeaponShardableAgeUI(WorldIndex()).Refresh();
    if (WeaponShardablePopup::Instance()->IsVisible()) WeaponShardablePopup::Instance()->Refresh();
}

void ShardableWeapons::OnTabOpened() {
    Area().ResetWeaponShardableScrollPos();
    Refresh();
}

void ShardableWeapons::RefreshNormalInvokeButton() const {
    const int price = WeaponSummon::NormalPrice();
    const bool isMaxOut = WeaponSummon::IsMaxOut(WeaponShardableOffer::NORMAL);
    const bool isAllowed = !isMaxOut && CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Soft, price);
    InvokeOffer offer{.price = CurrencyStr::Format(price), .isAllowed = isAllowed};
    if (isMaxOut) {
        offer.price = GetTranslation("l_max");
    } else if (!isAllowed) {
        offer.price = fmt::format("<color=#{}>{}</color>", GameManager::Instance()->GetDeniedColorStr(), offer.price);
    }
    offer.hasNotif = isAllowed && m_Gate.IsUnlocked();
    PreparationView::Instance()->EnableUpgradeNotif(offer.hasNotif);
    Area().RefreshWeaponShardableNormalInvokeButton(offer);
}

void ShardableWeapons::RefreshPremiumInvokeButton() {
    const auto& config = WeaponShardable::GetConfig();
    InvokeOffer offer;
    if (GameManager::Instance()->GetLastLevelIndex() < config.premiumLevelThreshold) {
        offer.lockText = Labelled("l_level", SaturatingAdd(config.premiumLevelThreshold, 1));
    } else if (WeaponSummon::IsMaxOut(WeaponShardableOffer::PREMIUM)) {
        offer.price = GetTranslation("l_max");
    } else {
        offer.price = CurrencyStr::Format(config.premiumInvokePrice);
        offer.isAllowed = CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, config.premiumInvokePrice);
    }
    Area().RefreshWeaponShardablePremiumInvokeButton(offer);
}

void ShardableWeapons::InvokeNormal() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const int price = WeaponSummon::NormalPrice();
    if (!wallet.HasCurrency(GameCurrencyType::Soft, price)) return;
    SaveManager::Instance()->SetWeaponShardablePriceLevel(WorldIndex(), SaturatingAdd(WeaponSummon::PriceLevel(), 1));
    wallet.SpendCurrency(GameCurrencyType::Soft, price, kPlacement);
    Invoke(WeaponShardableOffer::NORMAL);
    RefreshNormalInvokeButton();
}

void ShardableWeapons::InvokePremium() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const int price = WeaponShardable::GetConfig().premiumInvokePrice;
    if (!wallet.HasCurrency(GameCurrencyType::Hard, price)) return;
    wallet.SpendCurrency(GameCurrencyType::Hard, price, kPlacement);
    Invoke(WeaponShardableOffer::PREMIUM);
    RefreshPremiumInvokeButton();
}

void ShardableWeapons::Invoke(WeaponShardableOffer offer) {
    WeaponSummon summon(offer);
    summon.DrawUnlock();
    // Before the shards, so that the widgets have them still to show when the reveal closes.
    Refresh();
    summon.DrawShards(WeaponShardable::GetConfig().invokeShardCount);
    m_TutoShardableWeapon = summon.TutorialWeapon();
    Reveal(summon.Results());
}

void ShardableWeapons::OnInvokeDone() {
    Area().ResetWeaponShardableScrollPos();
    if (m_TutoShardableWeapon && TutoManager::Instance()->TriggerEquipWeaponShardableTuto(*m_TutoShardableWeapon)) {
        return Refresh();
    }
    for (int slot = 0; slot < kSlotCount; ++slot) Area().GetWeaponShardableSlotUI(slot).PlayUpgrade();
    Area().GetWeaponShardableAgeUI(WorldIndex()).PlayUpgrade();
}

void ShardableWeapons::Select(const WeaponShardableData& weapon) {
    m_SelectedShardableWeapon = &weapon;
    WeaponShardablePopup::Instance()->Hide();
    Refresh();
}

void ShardableWeapons::EquipSelected(int slot) {
    if (!m_SelectedShardableWeapon) return;
    WeaponCollection::Equip(*m_SelectedShardableWeapon, slot);
    m_SelectedShardableWeapon = nullptr;
    Refresh();
}

}  // namespace brindlemar
